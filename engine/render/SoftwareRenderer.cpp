/*
 * Passes the current frame to the installed image codec; a missing codec and a failed write both
 * end in a log line and false.
 */
#include "engine/render/SoftwareRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/ImageCodec.h"

namespace gb {

bool SoftwareRenderer::writePng(const std::string& path) const {
    std::shared_ptr<ImageCodec> codec = ImageCodec::installed();
    std::string error = codec ? "" : "no image codec installed";
    if (codec && codec->writePng(frame(), path, error)) return true;
    gb::log("SoftwareRenderer: cannot write \"%s\": %s", path.c_str(), error.c_str());
    return false;
}

}  // namespace gb
