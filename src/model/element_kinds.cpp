/*
 * Searches the element and wood tables in both directions, from a kind to its row and from a
 * file's word to its kind.
 */
#include "model/element_kinds.h"

namespace vaprix {

const ElementKindRow& elementKindRow(ElementKind kind) {
    for (const ElementKindRow& row : kElementKinds)
        if (row.kind == kind) return row;
    // The fallback to the first row keeps the returned reference valid for a value without a row.
    return kElementKinds[0];
}

std::optional<ElementKind> elementKindOfWord(std::string_view word) {
    for (const ElementKindRow& row : kElementKinds)
        if (row.word == word) return row.kind;
    return std::nullopt;
}

const WoodKindRow& woodKindRow(WoodKind kind) {
    for (const WoodKindRow& row : kWoodKinds)
        if (row.kind == kind) return row;
    return kWoodKinds[0];
}

std::optional<WoodKind> woodKindOfWord(std::string_view word) {
    for (const WoodKindRow& row : kWoodKinds)
        if (row.word == word) return row.kind;
    return std::nullopt;
}

} // namespace vaprix
