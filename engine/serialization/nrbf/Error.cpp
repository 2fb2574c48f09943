/*
 * Builds the exception text; given an offset, it appends " at byte 12", say, and stores the
 * number.
 */
#include "engine/serialization/nrbf/Error.h"

namespace Engine::Nrbf {

Error::Error(const std::string& message) : std::runtime_error(message) {}

Error::Error(const std::string& message, std::size_t offset)
    : std::runtime_error(message + " at byte " + std::to_string(offset)), m_offset(offset) {}

}  // namespace Engine::Nrbf
