/*
 * Hands a text to the desktop's share call and logs the outcome, so the caller gets no result
 * back.
 */
#include "core/web/ZorvSharing.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"

namespace vd {

void ZorvSharing::Share(const std::string& handline, const std::string& subject,
                        const std::string& text) {
    try {
        engine::Log::Info("share call start");
        if (!engine::Desktop::Share(handline, subject, text))
            engine::Log::Warning("share could not be started");
        engine::Log::Info("share call end");
    } catch (const std::exception& e) {
        // Catches std::exception and its descendants only; the end line is then not logged.
        engine::Log::Warning(e.what());
    }
}

}  // namespace vd
