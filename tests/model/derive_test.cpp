/*
 * Checks the starting state of constructions and boundary conditions and the values derived from
 * what was entered. The new... functions reset a structure, the test fills in entered values, and
 * a recompute... function then derives resistances, sums and humidities. NOT_GIVEN is the number
 * -1000, so it has to be tested for before any arithmetic. Layers, interfaces and periods count
 * from 1.
 */
#include "model/derive.h"

#include "model/saturation.h"
#include "ui/messages.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vaprix {
namespace {

// The blanks around the names are there on purpose: newConstruction has to trim them.
MessageTable surfaceMessages() {
    MessageTable m;
    m.at(114) = "  inside  ";
    m.at(115) = " outside";
    return m;
}

Layer layer(double di, double la, double mu) {
    Layer l;
    l.DI = di;
    l.LA = la;
    l.MU = mu;
    l.CP = 0;
    return l;
}

TEST(NewConstruction, HasOneEmptyLayerBetweenTheDefaultSurfaces) {
    Construction c;
    c.fileName = "WALL1.WAL";
    c.comment = "old";
    // Old contents beyond the new N of 1 are set up so that the test sees layer 2 cleared as well,
    // not just the layers still in use.
    c.N = 3;
    c.layerNames[2] = "Brick";
    c.layers[2] = layer(0.2, 0.9, 8);
    newConstruction(c, surfaceMessages());

    EXPECT_EQ(c.fileName, "WALL1.WAL");
    EXPECT_EQ(c.comment, "");
    EXPECT_EQ(c.N, 1);
    EXPECT_EQ(c.interfaceCount, 2);
    EXPECT_EQ(c.layerNames[1], "");
    EXPECT_EQ(c.layerNames[2], "");
    EXPECT_EQ(c.layers[1].DI, NOT_GIVEN);
    EXPECT_EQ(c.layers[1].Z, NOT_GIVEN);
    EXPECT_EQ(c.layers[1].WA, NOT_GIVEN);
    EXPECT_EQ(c.layers[2].LA, NOT_GIVEN);
    EXPECT_EQ(c.left.name, "inside");
    EXPECT_EQ(c.left.alpha, 23);
    EXPECT_EQ(c.left.MD, 0.0014);
    EXPECT_DOUBLE_EQ(c.left.Rs, 1.0 / 23);
    // The vapour resistance is 5.4e9 times MD: 5.4e9 * 0.0014 = 7.56e6.
    EXPECT_DOUBLE_EQ(c.left.Z, 5.4e9 * 0.0014);
    EXPECT_EQ(c.right.name, "outside");
    EXPECT_DOUBLE_EQ(c.right.Rs, 1.0 / 8);
    EXPECT_DOUBLE_EQ(c.right.Z, 5.4e9 * 0.0084);
    // The empty layer adds nothing, so only the surfaces count: 0.0435 + 0.125 = 0.1685.
    EXPECT_DOUBLE_EQ(c.RT, 1.0 / 23 + 1.0 / 8);
    EXPECT_EQ(c.sumD, 0);
}

TEST(NewBoundaryConditions, HasOnePeriodAndNothingGiven) {
    BoundaryConditions b;
    b.comment = "x";
    b.NC = 4;
    b.NS = 10;
    b.P = 12;
    b.periods[1].name = "Jan";
    b.periods[36].t1 = 5;
    newBoundaryConditions(b);
    EXPECT_EQ(b.comment, "");
    EXPECT_EQ(b.NC, 1);
    EXPECT_EQ(b.NS, 1);
    EXPECT_EQ(b.P, 1);
    EXPECT_EQ(b.periods[1].name, "");
    // Periods beyond P are reset too, so old values cannot reappear when P grows.
    EXPECT_EQ(b.periods[36].t1, NOT_GIVEN);
    EXPECT_EQ(b.periods[1].phi2, NOT_GIVEN);
}

class AfterLoad : public ::testing::Test {
protected:
    // Three layers in falling completeness: layer 1 has everything, layer 2 lacks lambda and layer
    // 3 has nothing. The 7s show which condensate entries the recomputation sets to 0.
    void SetUp() override {
        newConstruction(c, surfaceMessages());
        c.comment = "   wall  ";
        c.N = 3;
        c.layerNames[1] = "  plaster";
        c.layers[1] = layer(0.2, 0.5, 10);
        c.layers[2] = layer(0.1, NOT_GIVEN, 5);             // no lambda
        c.layers[3] = layer(NOT_GIVEN, NOT_GIVEN, NOT_GIVEN);   // nothing given
        c.initialCondensate.fill(7);
        recomputeAfterLoad(c);
    }
    Construction c;
};

TEST_F(AfterLoad, DerivesLayerValuesAndTrimsTexts) {
    EXPECT_EQ(c.comment, "wall");
    EXPECT_EQ(c.layerNames[1], "plaster");
    EXPECT_EQ(c.interfaceCount, 4);
    EXPECT_DOUBLE_EQ(c.layers[1].RE, 0.4);
    // MD is MU * DI = 10 * 0.2 = 2, and Z is 5.4e9 * 2 = 1.08e10.
    EXPECT_DOUBLE_EQ(c.layers[1].MD, 2);
    EXPECT_DOUBLE_EQ(c.layers[1].Z, 1.08e10);
    // The missing lambda prevents only RE; mu d still follows from 5 * 0.1.
    EXPECT_DOUBLE_EQ(c.layers[2].MD, 0.5);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(c.initialCondensate[i], 0) << i;
    EXPECT_EQ(c.initialCondensate[5], 7) << "beyond N + 1 untouched";
}

TEST_F(AfterLoad, LayersWithoutResistanceStayOutOfTheTotals) {
    EXPECT_EQ(c.layers[2].RE, NOT_GIVEN);
    // neither d nor lambda: not -1000 / -1000 = 1 m2K/W
    EXPECT_EQ(c.layers[3].RE, NOT_GIVEN);
    EXPECT_EQ(c.layers[3].MD, NOT_GIVEN);
    EXPECT_DOUBLE_EQ(c.sumR, 0.4);
    // A layer without RE is left out of every sum, not just of sumR. Layer 2 has an MD of 0.5 and
    // a thickness of 0.1, yet sumZ and sumD hold layer 1 alone.
    EXPECT_DOUBLE_EQ(c.sumZ, 1.08e10);
    EXPECT_DOUBLE_EQ(c.sumD, 0.2);
    EXPECT_DOUBLE_EQ(c.RT, 1.0 / 23 + 0.4 + 1.0 / 8);
    EXPECT_DOUBLE_EQ(c.ZT, 5.4e9 * (0.0014 + 2 + 0.0084));
}

TEST_F(AfterLoad, TotalsFollowAChangedLayer) {
    // recomputeTotals takes MD as it stands and derives Z from it, 5.4e9 * 4 = 2.16e10. Deriving
    // MD again from MU * DI would undo the edit and give 2.
    c.layers[1].MD = 4;   // the editor changed mu d
    recomputeTotals(c);
    EXPECT_DOUBLE_EQ(c.layers[1].Z, 2.16e10);
    EXPECT_DOUBLE_EQ(c.sumZ, 2.16e10);
}

TEST(AfterLoadZeroDivisors, GiveInfiniteResistances) {
    Construction c;
    newConstruction(c, surfaceMessages());
    c.layers[1] = layer(0.2, 0, 1);
    c.left.alpha = 0;
    recomputeAfterLoad(c);
    EXPECT_TRUE(std::isinf(c.layers[1].RE));
    EXPECT_TRUE(std::isinf(c.left.Rs));
    EXPECT_TRUE(std::isinf(c.RT));
    // An infinite total is usable: its reciprocal is a plain 0, not an undefined value.
    EXPECT_EQ(1.0 / c.RT, 0);
}

TEST(HumidityAfterLoad, DerivesPhiFromPressures) {
    BoundaryConditions b;
    newBoundaryConditions(b);
    b.comment = " climate ";
    b.P = 2;
    b.periods[1] = {"  Jan ", 31, 20, saturationPressure(20), -10, 0.5 * saturationPressure(-10)};
    // Side 1 lacks the temperature and side 2 the pressure; either gap leaves phi not given,
    // because phi is 100 * p / saturationPressure(t).
    b.periods[2] = {"Feb", 28, NOT_GIVEN, 500, 5, NOT_GIVEN};
    b.periods[3] = {"Mar", 31, 10, 600, 10, 600};   // beyond P: untouched
    recomputeHumidityAfterLoad(b);
    EXPECT_EQ(b.comment, "climate");
    EXPECT_EQ(b.periods[1].name, "Jan");
    EXPECT_DOUBLE_EQ(b.periods[1].phi1, 100);
    EXPECT_DOUBLE_EQ(b.periods[1].phi2, 50);
    EXPECT_EQ(b.periods[2].phi1, NOT_GIVEN);
    EXPECT_EQ(b.periods[2].phi2, NOT_GIVEN);
    EXPECT_EQ(b.periods[3].phi1, NOT_GIVEN);
}

} // namespace
} // namespace vaprix
