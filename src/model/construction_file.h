#pragma once
// The construction file (.WAL): C1 comment, BL surface, one LA line per
// layer, BR surface; names in 15-character fields, numbers in fixed widths.
// What only the assessments read comes in optional keys that older readers
// pass over: IN 1|2 (the indoor side), EK word (the element's kind), VL n
// (layer n is a ventilated air layer), and after a layer's LA line an LX line
// of CA 0|1, WOOD NONE|SOLID|BOARD and RHO value in any order. They are
// written only when set, so a file without them comes back as it was.
#include "model/file_fields.h"
#include "model/types.h"

#include <string>
#include <vector>

namespace vaprix {

// The lines of the file for c, without line ends.
std::vector<std::string> constructionLines(const Construction& c);

// Applies the lines of a construction file to c: N becomes the number of LA
// lines; what the file does not hold stays as it was, except the assessment
// keys, which take their defaults. Throws IoError 106 for a field that is not
// a number (or not a word of its key: IN 3, EK FLOOR, VL beyond the layers)
// and IoError 100 for more than 30 layers, leaving c unchanged. path names
// the file in the error.
void parseConstruction(const std::vector<std::string>& lines, const std::string& path,
                       Construction& c);

// Reads directory + fileName into c (IoError 2 when it does not exist, and
// the errors above). The caller recomputes the derived values.
void readConstruction(const std::string& directory, const std::string& fileName,
                      Construction& c);

// Saves c as directory + fileName; on failure the old file stays. With a
// source, as saveLines says.
SaveResult writeConstruction(const std::string& directory, const std::string& fileName,
                             const Construction& c,
                             FileSource* source = nullptr, Overwrite overwrite = Overwrite::IfUnchanged);

} // namespace vaprix
