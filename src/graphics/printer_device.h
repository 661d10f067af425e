#pragma once
// The printer device: draws into a page image that exists between opening
// and closing, and is sent to the printer when the device is closed.
#include "graphics/back_end.h"
#include "graphics/printer_page.h"
#include <memory>

namespace vaprix {

class PrinterPort;

class PrinterDevice : public GraphicsBackEnd {
public:
    explicit PrinterDevice(PrinterPort& port) : port_(port) {}

    void enter(int printer) override { page_ = std::make_unique<PrinterPage>(printer); }
    void clear() override { if (page_) page_->clear(); }
    void setDot(int x, int y) override { if (page_) page_->setDot(x, y); }
    void leave() override;
    void discard() override { page_.reset(); }

    // the page while the device is open (nothing otherwise)
    const PrinterPage* page() const { return page_.get(); }

private:
    PrinterPort& port_;
    std::unique_ptr<PrinterPage> page_;
};

} // namespace vaprix
