#pragma once
// What the installer holds: the content of the parameter file, with the
// values it starts from before the file is read, and the directory of each
// data file together with the file that must be found in it.
#include <array>
#include <string>

namespace vaprix::installer {

inline constexpr char kParameterFileName[] = "VAPRWORK.PRM";
inline constexpr std::size_t kDirectoryLength = 64;   // as the installer reads and edits it
inline constexpr int kDirectoryCount = 4;

struct InstallParameters {
    int AD = 1;      // graphics adapter 1..4
    int PR = 4;      // printer type: a row of the printer-type table
    int FF = 0;      // automatic form feeds 0..1
    int SI = 423;    // default screen report mask 0..511
    int PI = 0;      // default printer report mask 0..1023
    std::array<std::string, kDirectoryCount> D;   // D1..D4 as D[0]..D[3]
};

// Directory k (1..4): its key and the data file that must be present in it.
struct DataDirectory {
    const char* key;
    const char* dataFile;
};
inline constexpr std::array<DataDirectory, kDirectoryCount> kDataDirectories{{
    {"D1", "VAPRMADB.TXT"},   // material database
    {"D2", "VAPRWORK.BOC"},   // boundary conditions
    {"D3", "VAPRWORK.PRT"},   // report heading
    {"D4", "VAPRWORK.WAL"},   // construction
}};

} // namespace vaprix::installer
