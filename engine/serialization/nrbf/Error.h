// Error: the one exception type of the NRBF layer. A reader error carries the byte offset of the
// offending record or field; an error about a document's shape (a member missing or of another
// type than the caller asked for, a document the writer cannot encode) carries none.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine::Nrbf {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);
  Error(const std::string& message, std::size_t offset);

  [[nodiscard]] std::optional<std::size_t> offset() const { return m_offset; }

 private:
  std::optional<std::size_t> m_offset;
};

}  // namespace Engine::Nrbf
