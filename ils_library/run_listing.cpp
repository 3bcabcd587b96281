/*
 * Writes a run's text report through one large buffer, turning \n into \r\n on the way. print and
 * input_error go through write, which converts, while write_crlf passes its bytes on unchanged. A
 * failed write does not stop the caller: it is remembered in failed_ until close() returns it, so
 * the result of close() decides whether the report is complete.
 */
#include "run_listing.h"

#include <cstdarg>
#include <vector>

#include "text_input.h"

namespace lanvik {

bool RunListing::create(const std::filesystem::path& path) {
  failed_ = false;
  file_.reset(std::fopen(path.c_str(), "wb"));
  if (!file_)
    return false;
  // A table of many thousand rows goes out in a few large writes, not one per 4 KB.
  if (!buffer_)
    buffer_ = std::make_unique<char[]>(LISTING_BUFFER_BYTES);
  // setvbuf has to come before the first write to the stream, and the buffer must outlive the
  // stream, because fclose still flushes from it.
  std::setvbuf(file_.get(), buffer_.get(), _IOFBF, LISTING_BUFFER_BYTES);
  return true;
}

// fclose writes out what is still buffered, so a full disk may show up only here. release() gives
// the pointer up first, so a second call closes nothing and returns the same answer.
bool RunListing::close() {
  if (file_ && std::fclose(file_.release()) != 0)
    failed_ = true;
  return !failed_;
}

void RunListing::put(const char* bytes, std::size_t count) {
  if (std::fwrite(bytes, 1, count, file_.get()) != count)
    failed_ = true;
}

void RunListing::write(std::string_view text) {
  if (!file_)
    return;
  // One write for the whole text: a table of many rows costs one call, not two a row.
  converted_.clear();
  std::size_t start = 0;
  // "A\nB" becomes "A\r\nB": the first pass copies A and the line end, the second finds no
  // newline, copies B and leaves. Text that already has \r\n would get a second \r and belongs in
  // write_crlf.
  while (start < text.size()) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    converted_.append(text.data() + start, end - start);
    if (newline == std::string_view::npos)
      break;
    converted_.append("\r\n", 2);
    start = newline + 1;
  }
  put(converted_.data(), converted_.size());
}

void RunListing::write_crlf(std::string_view text) {
  if (file_)
    put(text.data(), text.size());
}

void RunListing::print(const char* format, ...) {
  char small[256];
  std::va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(small, sizeof small, format, arguments);
  va_end(arguments);
  if (length < 0)
    return;
  // length leaves out the closing zero, so 255 characters still fit and 256 take the large buffer.
  // The arguments are started again there because the first vsnprintf has used them up.
  if (static_cast<std::size_t>(length) < sizeof small) {
    write(std::string_view(small, static_cast<std::size_t>(length)));
    return;
  }
  std::vector<char> large(static_cast<std::size_t>(length) + 1);
  va_start(arguments, format);
  std::vsnprintf(large.data(), large.size(), format, arguments);
  va_end(arguments);
  write(std::string_view(large.data(), static_cast<std::size_t>(length)));
}

void RunListing::input_error(std::string_view command, int line_number, int inputs,
                             const TextLineReader& input) {
  // The copy gives %s the closing zero that a string_view need not have.
  const std::string word(command);
  print("ERROR! %2s command requires %d inputs on line %d.\n", word.c_str(), inputs, line_number);
  write("Last line read:\n\t");
  write(input.line());
  if (input.line_had_end())
    write("\n");
}

// The -1 is also the result of a failure; run_worker tells the two apart by the stop flag.
int report_interrupted(RunListing& listing) {
  listing.write("Calculation interrupted.\n");
  return -1;
}

} // namespace lanvik
