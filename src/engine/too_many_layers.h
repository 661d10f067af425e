#pragma once
// A cut that would need a 31st sub-layer ends the run. The engine does not
// end the program: it throws this, and the run driver shows the text and
// decides what follows.
#include <stdexcept>

namespace vaprix {

class TooManyLayers : public std::runtime_error {
public:
    // wetting: the cut was needed to take up condensate (rather than to dry)
    explicit TooManyLayers(bool wetting)
        : std::runtime_error(wetting ? "too much layers - stop" : "too much layers"),
          wetting_(wetting) {}
    bool wetting() const { return wetting_; }

private:
    bool wetting_;
};

} // namespace vaprix
