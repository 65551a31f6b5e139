/*
 * Loads JSON documents by name from a root folder and, when that fails, describes what went wrong
 * and where. The LoadError form of LoadJsonFrom does the work in a fixed order: check the name,
 * find the file, read it whole, parse it; the first step that fails fills in the error and ends
 * the load. The string form and LoadJson wrap it, and LoadJson is the one that uses the shared
 * root and writes to the log. A syntax error is placed by the parser's byte offset, while an
 * oversized number takes a second walk to find its field.
 */
#include "platform/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/log/Log.h"

namespace platform {
namespace {

// Held inside a function so that it exists on first use, even from another static's initialiser.
std::string& RootStorage() {
  static std::string root = "resources";
  return root;
}

// nlohmann reports the offset of the last character it read; designers need a line and column.
void LineAndColumn(const std::string& text, std::size_t byte, std::size_t& line, std::size_t& column) {
  line = 1;
  column = 1;
  const std::size_t end = byte == 0 ? 0 : std::min(byte - 1, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;  // UTF-8 continuation bytes belong to the character before: count characters
    }
  }
}

// The library's message repeats its own position prefix; keep only the explanation after it.
std::string Explanation(const char* what) {
  std::string message = what;
  const std::string marker = "column ";
  std::size_t at = message.find(marker);
  if (at != std::string::npos) {
    std::size_t colon = message.find(": ", at);
    if (colon != std::string::npos) return message.substr(colon + 2);
  }
  return message;
}

// Walks a document the parser refused for a reason other than its syntax (a number beyond a
// double) and remembers where it stopped: the byte offset and the field path of the value there.
class Locator : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    frames_.push_back({false, 0, {}});
    return true;
  }
  bool key(string_t& name) override {
    frames_.back().key = name;
    return true;
  }
  bool end_object() override { return End(); }
  bool start_array(std::size_t) override {
    frames_.push_back({true, 0, {}});
    return true;
  }
  bool end_array() override { return End(); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception&) override {
    position_ = position;
    token_ = token;
    // Returning false ends the walk with the open frames still in place, which is what lets Path()
    // name the spot afterwards.
    return false;
  }

  std::size_t position() const { return position_; }
  const std::string& token() const { return token_; }
  // "PlaneData.data[3].year", "(top)" outside any object or array.
  std::string Path() const {
    // Each open frame adds one part: the key "data" and then an array with two finished elements
    // give "data[2]".
    std::string path;
    for (const Frame& f : frames_) {
      if (f.array) {
        path += "[" + std::to_string(f.index) + "]";
      } else {
        if (!path.empty()) path += ".";
        path += f.key;
      }
    }
    return path.empty() ? "(top)" : path;
  }

 private:
  struct Frame {
    bool array;
    std::size_t index;  // arrays: elements finished so far, so the index of the one being read
    std::string key;    // objects: the key being read
  };
  bool Value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return true;
  }
  bool End() {
    // The closed container comes off first, because Value() must count it as an element of the
    // array around it, not of itself.
    frames_.pop_back();
    return Value();
  }
  std::vector<Frame> frames_;
  std::size_t position_ = 0;
  std::string token_;
};

}  // namespace

std::string Resources::LoadError::Line() const {
  switch (kind) {
    case Kind::Refused:
      return file + ": (file): refused: a resources path is a name inside the resources folder";
    case Kind::Unreadable:
      return file + ": (file): cannot be read";
    case Kind::Malformed:
      return file + ": (file): malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) +
             ": " + explanation;
    case Kind::OutOfRange:
      return file + ": " + field + ": " + explanation + " (line " + std::to_string(line) + ", column " +
             std::to_string(column) + ")";
    case Kind::Missing:
    case Kind::None:
      break;
  }
  return "";
}

void Resources::SetRoot(std::string dir) { RootStorage() = std::move(dir); }

const std::string& Resources::Root() { return RootStorage(); }

bool Resources::IsValidPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos) return false;
  if (path.find('\0') != std::string_view::npos) return false;
  if (path.find(':') != std::string_view::npos) return false;  // drive letters, URLs
  std::size_t start = 0;
  // The <= gives a trailing slash one more round: for "Levels/" start becomes 7, the length, and
  // the empty last segment is refused.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string_view segment =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::string Resources::FileName(std::string_view path) { return std::string(path) + ".json"; }

std::optional<nlohmann::json> Resources::LoadJsonFrom(const std::string& root, std::string_view path,
                                                      LoadError* error) {
  LoadError local;
  LoadError& e = error ? *error : local;
  // Clears what an earlier load left in the caller's error, so a success ends with kind None.
  e = LoadError{};
  if (!IsValidPath(path)) {
    e.kind = LoadError::Kind::Refused;
    e.file = std::string(path);
    e.message = "Resources: refused \"" + e.file + "\": a resources path is a name inside the resources folder";
    return std::nullopt;
  }
  e.file = FileName(path);
  const std::filesystem::path file = std::filesystem::path(root) / e.file;
  std::error_code ec;
  // With an error_code this does not throw; a folder, or a file whose status cannot be read,
  // counts as Missing too. The message stays empty, which keeps LoadJson quiet.
  if (!std::filesystem::is_regular_file(file, ec)) {
    e.kind = LoadError::Kind::Missing;
    return std::nullopt;
  }

  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  // The file stream is tested, not the buffer: an empty file sets the fail bit only on the buffer
  // and goes on to the parser, which reports it as malformed.
  if (!in.good() && !in.eof()) {
    e.kind = LoadError::Kind::Unreadable;
    e.message = "Resources: " + e.file + ": cannot be read";
    return std::nullopt;
  }
  const std::string text = buffer.str();
  try {
    // parse_error derives from json::exception, so its handler has to come first.
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& parseError) {
    e.kind = LoadError::Kind::Malformed;
    LineAndColumn(text, parseError.byte, e.line, e.column);
    e.explanation = Explanation(parseError.what());
    e.message = "Resources: " + e.file + ": malformed JSON at line " + std::to_string(e.line) + ", column " +
                std::to_string(e.column) + ": " + e.explanation;
    return std::nullopt;
  } catch (const nlohmann::json::exception&) {
    // The syntax is sound but a number does not fit a double ("1e400"): walk the text again to say
    // which field holds it.
    Locator locator;
    nlohmann::json::sax_parse(text, &locator);
    e.kind = LoadError::Kind::OutOfRange;
    // The parser stops at the number's last character; point at its first.
    const std::size_t length = locator.token().size();
    LineAndColumn(text, locator.position() > length ? locator.position() - length + 1 : locator.position(), e.line,
                  e.column);
    e.field = locator.Path();
    e.explanation = "the number " + locator.token() + " is out of range (beyond the largest number, about 1.8e308)";
    // Line() builds its text from the fields set above, so this step comes last.
    e.message = "Resources: " + e.Line();
    return std::nullopt;
  }
}

// A bare nullptr as the third argument fits both overloads equally and does not compile; pass a
// typed pointer.
std::optional<nlohmann::json> Resources::LoadJsonFrom(const std::string& root, std::string_view path,
                                                      std::string* error) {
  LoadError details;
  std::optional<nlohmann::json> json = LoadJsonFrom(root, path, &details);
  if (error) *error = details.message;
  return json;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  LoadError error;
  std::optional<nlohmann::json> json = LoadJsonFrom(Root(), path, &error);
  if (!json && !error.message.empty()) Log::Error(error.message);
  return json;
}

}  // namespace platform
