#pragma once
// The localisation tables' own column reader, apart from the engine's CSV tables: lines end
// at LF, CR or CRLF; header names are trimmed with inner spaces removed, "#" columns are
// ignored and a repeated name maps to its last column; fields split at commas outside double
// quotes, one pair of enclosing quotes is dropped and doubled quotes stay doubled.
#include <string>
#include <string_view>
#include <vector>

namespace hw {

class LocalizationCsv {
 public:
  // One list per requested column, in request order; a column the header lacks stays empty.
  // A line with too few fields for a requested column is skipped with a warning, so the
  // lists stay row-aligned.
  static std::vector<std::vector<std::string>> ConverCSV(std::string_view text,
                                                         const std::vector<std::string>& columnNames);

  // Backslash escapes as regular expressions write them: \n \t \r \a \b \f \v \e, \0 octal,
  // \xHH, \uXXXX (UTF-16 units; a surrogate pair joins into one code point), \cX, and any
  // other escaped character as itself. Malformed escapes are kept as written.
  static std::string Unescape(std::string_view text);

  static std::vector<std::string_view> SplitLines(std::string_view text);
  static std::vector<std::string> SplitFields(std::string_view line);
  static std::string CleanHeaderName(std::string_view name);
};

}  // namespace hw
