/*
 * Keeps a growing list of calls in memory and mirrors each one to an append-only log. The
 * constructor opens the file; record stores the call first and writes second, so a failed write
 * does not cost the stored copy. The first failed open or write sets fileBroken_, which is not
 * cleared again, so the error is logged once and writing stops.
 */
#include "platform/sdk/CallRecorder.hpp"

#include "platform/engine/Log.hpp"

namespace sdk {

CallRecorder::CallRecorder(std::string service, std::filesystem::path file)
    : service_(std::move(service)), file_(std::move(file)) {
    if (file_.empty()) return;
    out_.open(file_, std::ios::app | std::ios::binary);
    if (!out_) {
        fileBroken_ = true;
        engine::Log::error(service_ + ": cannot open the call log " + file_.string() + "; calls are kept in memory only");
    }
}

void CallRecorder::record(std::string call, nlohmann::ordered_json args, double time) {
    calls_.push_back(RecordedCall{std::move(call), std::move(args), time});
    if (file_.empty() || fileBroken_) return;
    const RecordedCall& c = calls_.back();
    // The dump below uses the replace handler, so invalid UTF-8 in an argument becomes a
    // replacement character; the default handler would throw.
    nlohmann::ordered_json line{{"service", service_}, {"time", c.time}, {"call", c.call}, {"args", c.args}};
    // One line at a time and flushed: a killed game keeps every line it wrote.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
    if (!out_) {
        fileBroken_ = true;
        engine::Log::error(service_ + ": writing the call log " + file_.string() + " failed; calls are kept in memory only");
    }
}

std::vector<RecordedCall> CallRecorder::callsNamed(std::string_view call) const {
    std::vector<RecordedCall> out;
    for (const auto& c : calls_)
        if (c.call == call) out.push_back(c);
    return out;
}

} // namespace sdk
