#include "platform/printer_port.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace vaprix {

namespace {

// One sink for the whole program run: a file the bytes are appended to, or
// a command the bytes are piped to. Nothing is opened until the first use.
class SinkPrinterPort : public PrinterPort {
public:
    explicit SinkPrinterPort(std::string target) : target_(std::move(target)) {}
    ~SinkPrinterPort() override {
        if (!sink_) return;
        if (isPipe()) ::pclose(sink_);
        else std::fclose(sink_);
    }

    bool open() override {
        if (sink_) return true;
        if (isPipe()) {
            // A command that ends early must give a failed write, not end the program.
            std::signal(SIGPIPE, SIG_IGN);
            sink_ = ::popen(target_.c_str() + 1, "w");
        } else {
            sink_ = std::fopen(target_.c_str(), "ab");
        }
        return sink_ != nullptr;
    }

    bool write(std::string_view bytes) override {
        if (!open()) return false;
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), sink_) != bytes.size()) {
            std::clearerr(sink_);
            return false;
        }
        if (std::fflush(sink_) != 0 || std::ferror(sink_)) {
            std::clearerr(sink_);
            return false;
        }
        return true;
    }

private:
    bool isPipe() const { return !target_.empty() && target_[0] == '|'; }
    std::string target_;
    std::FILE* sink_ = nullptr;
};

} // namespace

std::unique_ptr<PrinterPort> makePrinterPort() {
    const char* env = std::getenv("VAPRIX_PRINTER");
    return makePrinterPort(env && *env ? std::string(env) : std::string("LPT1.PRN"));
}

std::unique_ptr<PrinterPort> makePrinterPort(const std::string& target) {
    return std::make_unique<SinkPrinterPort>(target.empty() ? std::string("LPT1.PRN") : target);
}

} // namespace vaprix
