#include "model/material_catalogue.h"

#include "model/number_text.h"
#include "model/value_bounds.h"
#include "platform/files.h"

#include <stdexcept>

namespace vaprix {

namespace {

// A value text counts up to this many characters, blanks included.
constexpr std::size_t kValueTextLength = 15;

// Member of each value number, in the order of the file keys.
constexpr std::array<double Material::*, kMaterialValueCount + 1> kValueMembers{
    nullptr, &Material::DI, &Material::LA, &Material::RE, &Material::MU,
    &Material::MD, &Material::CP, &Material::WC, &Material::WM, &Material::WA};

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Value number of a file key, 0 for the name, -1 for a key the catalogue ignores.
int keyNumber(std::string_view key) {
    for (int j = 0; j <= kMaterialValueCount; ++j)
        if (kMaterialKeys[j] == key) return j;
    return -1;
}

bool given(double v) { return v != NOT_GIVEN; }

// A letter of code page 437 in capitals: a-z and the small letters whose
// capitals the code page holds.
unsigned char capital(unsigned char c) {
    constexpr unsigned char kPairs[][2] = {{0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
                                           {0x86, 0x8F}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5}};
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    for (const auto& pair : kPairs)
        if (c == pair[0]) return pair[1];
    return c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (capital(static_cast<unsigned char>(a[i])) != capital(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

} // namespace

double Material::value(int j) const {
    if (j < 1 || j > kMaterialValueCount) throw std::out_of_range("material value number");
    return this->*kValueMembers[j];
}

double& Material::value(int j) {
    if (j < 1 || j > kMaterialValueCount) throw std::out_of_range("material value number");
    return this->*kValueMembers[j];
}

void MaterialCatalogue::clear() {
    names_.clear();
    records_.clear();
    // the two blocks of the catalogue are taken once, for all 500 materials
    names_.reserve(kMaxMaterials);
    records_.reserve(kMaxMaterials);
}

bool MaterialCatalogue::add(std::string name, const Material& values) {
    if (full()) return false;
    if (name.size() > kNameLength) name.resize(kNameLength);
    names_.push_back(std::move(name));
    records_.push_back(values);
    return true;
}

int MaterialCatalogue::find(std::string_view name) const {
    for (int i = 1; i <= count(); ++i)
        if (names_[i - 1] == name) return i;
    const std::string_view wanted = trimBlanks(name);
    for (int i = 1; i <= count(); ++i)
        if (sameIgnoringCase(trimBlanks(names_[i - 1]), wanted)) return i;
    return 0;
}

double parseMaterialValue(std::string_view text) {
    std::string number(trimBlanks(text));
    if (!number.empty() && number.front() == '.') number.insert(0, "0");
    double value = NOT_GIVEN;
    if (!parseDecimal(number, value)) return NOT_GIVEN;
    return value;
}

void readMaterialFields(std::string_view rest, std::string& name, Material& values) {
    name.clear();
    values = Material{};
    if (rest.size() > kMaterialLineLength) rest = rest.substr(0, kMaterialLineLength);

    // Text before the first "/" is ignored; each field is "/", a two-letter
    // key, one separator of any kind, and the value up to the next "/".
    std::size_t start = rest.find('/');
    while (start != std::string_view::npos) {
        std::size_t end = rest.find('/', start + 1);
        std::string_view field = rest.substr(start + 1, end == std::string_view::npos ? std::string_view::npos
                                                                                     : end - start - 1);
        start = end;
        if (field.size() < 2) continue;
        int key = keyNumber(field.substr(0, 2));
        if (key < 0) continue;
        std::string_view text = field.size() > 3 ? field.substr(3) : std::string_view{};
        text = trimBlanks(text.substr(0, kValueTextLength));
        if (key == 0)
            name.assign(text);
        else
            values.value(key) = parseMaterialValue(text);
    }
}

void readMaterialLines(const std::vector<std::string>& lines, MaterialCatalogue& catalogue) {
    catalogue.clear();
    std::string name;
    Material values;
    for (const std::string& line : lines) {
        if (catalogue.full()) break;                  // materials after the 500th are not read
        if (line.compare(0, 2, "MA") != 0) continue;  // any other line is a comment
        readMaterialFields(std::string_view(line).substr(2), name, values);
        if (name.empty()) continue;                   // a material without a name is dropped
        catalogue.add(name, values);
    }
}

void loadMaterialCatalogue(const std::string& directory, MaterialCatalogue& catalogue) {
    readMaterialLines(readTextLines(resolvePath(directory, kMaterialFileName)), catalogue);
}

void completeMaterial(Material& m) {
    // The rules run in this order: a product given by thickness and
    // resistance gets its conductivity, one given by thickness and mu*d its mu.
    if (given(m.DI) && given(m.LA)) m.RE = m.DI / m.LA;
    if (given(m.DI) && given(m.RE) && !given(m.LA)) m.LA = m.DI / m.RE;
    if (!given(m.DI) && given(m.LA)) m.RE = NOT_GIVEN;   // the layer's thickness supplies it later
    if (given(m.DI) && given(m.MU)) m.MD = m.MU * m.DI;
    if (given(m.DI) && given(m.MD) && !given(m.MU)) m.MU = m.MD / m.DI;
    if (!given(m.DI) && given(m.MU)) m.MD = NOT_GIVEN;
    m.CP = capillaryFlag(m.CP);   // a layer takes it as the editor would store it
}

void completeMaterials(MaterialCatalogue& catalogue) {
    for (int i = 1; i <= catalogue.count(); ++i) completeMaterial(catalogue.record(i));
}

} // namespace vaprix
