#pragma once
// The construction as the assessments see it: the layers from the inside
// surface outwards, cut at the first ventilated air layer, with the values
// the methods read; and which side is indoors.
#include "assess/assessment.h"

#include <string>
#include <vector>

namespace vaprix {

struct ElementLayer {
    int number = 0;           // in the construction file
    std::string name;         // trimmed
    double d = 0;             // thickness [m]
    double lambda = 0;        // thermal conductivity [W/(m K)]
    double sd = 0;            // diffusion-equivalent air thickness mu * d [m]
    double R = 0;             // thermal resistance d / lambda [m2 K/W]
    bool absorbing = false;   // takes up water by capillarity (CA, else CP)
    WoodKind wood = WoodKind::None;
    double rho = NOT_GIVEN;   // dry density [kg/m3]
};

struct Element {
    std::vector<ElementLayer> layers;   // inside surface first
    int indoorSide = 0;                 // 1 or 2
    int insideInterface = 0;            // IF k of the inside surface
    int firstLayerLeftOut = 0;          // the ventilated layer the element ends at; 0 none
    // IF k of the boundary inside element layer i (0-based); i = layers.size()
    // gives the outside end of the element.
    int interfaceBefore(std::size_t i) const;
    double R() const;                   // sum over the layers [m2 K/W]
};

// The indoor side: IN when given, otherwise the warmer side of the period
// whose colder side is the coldest of all.
IndoorSide findIndoorSide(const Project& project);

// What an assessment cannot go without, or empty. needDensity: every wood
// layer's dry density too. With the indoor side known, the layers from a
// ventilated one outwards are left out of the question as of the element.
std::string missingInput(const Construction& c, bool needDensity, int indoorSide = 0);

// The element of the construction seen from the indoor side (1 or 2). Empty
// when no layer is left inside the first ventilated one; that layer is then
// in firstLayerLeftOut.
Element elementOf(const Construction& c, int indoorSide);

// "layer 3 (Brick)"
std::string layerPlace(const Construction& c, int number);

} // namespace vaprix
