/*
 * Reads localisation tables in two separate stages. ConverCSV cuts the text into lines, maps the
 * cleaned header names to positions, then cuts each further line into fields and copies out the
 * requested columns. Unescape is not part of that pass: the cells come back with their
 * backslashes, and the caller decodes those it wants decoded. Lines are cut before quotes are
 * looked at, so a row never spans two lines.
 */
#include "foundation/i18n/LocalizationCsv.h"

#include <cstdint>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace hw {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads exactly n hex digits at text[at]; -1 when they are not all there.
long ReadHex(std::string_view text, std::size_t at, std::size_t n) {
  // Checking the length first lets a truncated escape at the end of the text report -1 instead of
  // reading past it.
  if (at + n > text.size()) return -1;
  long v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    int d = HexValue(text[at + i]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

// The views point into the given text, which must outlive them. Blank lines are kept as empty
// views, so an index here plus one is the line number in the table.
std::vector<std::string_view> LocalizationCsv::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines.push_back(text.substr(start, i - start));
      // CRLF is one line end; without this skip the LF would add an empty line after each row.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // Text that ends in a line break adds no empty last line.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Always returns at least one field, since the remainder after the last comma is pushed even when
// empty. For "a,b",c the comma inside the quotes is passed over and the fields are a,b and c.
std::vector<std::string> LocalizationCsv::SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  bool inQuotes = false;
  std::size_t start = 0;
  auto push = [&](std::size_t end) {
    std::string_view f = line.substr(start, end - start);
    if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
    fields.emplace_back(f);
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      // A doubled quote flips the state twice, so it does not change whether the next comma
      // splits.
      inQuotes = !inQuotes;
    } else if (line[i] == ',' && !inQuotes) {
      push(i);
      start = i + 1;
    }
  }
  push(line.size());
  return fields;
}

std::string LocalizationCsv::CleanHeaderName(std::string_view name) {
  std::string out;
  for (char c : name)
    if (!IsBlank(c)) out += c;
  return out;
}

// Requested names are compared exactly, including case, with header names whose blanks were
// removed, so a requested name that contains a space finds no column.
std::vector<std::vector<std::string>> LocalizationCsv::ConverCSV(std::string_view text,
                                                                 const std::vector<std::string>& columnNames) {
  std::vector<std::vector<std::string>> result(columnNames.size());
  // A UTF-8 byte order mark would otherwise become part of the first header name, and that column
  // would not be found.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  auto lines = SplitLines(text);
  if (lines.empty()) return result;

  std::unordered_map<std::string, std::size_t> header;
  auto headerFields = SplitFields(lines[0]);
  for (std::size_t i = 0; i < headerFields.size(); ++i) {
    std::string name = CleanHeaderName(headerFields[i]);
    if (name.empty() || name.front() == '#') continue;
    header[name] = i;  // a repeated name keeps its last column
  }

  std::vector<long> positions(columnNames.size(), -1);
  std::size_t needed = 0;
  for (std::size_t c = 0; c < columnNames.size(); ++c) {
    auto it = header.find(columnNames[c]);
    if (it == header.end()) continue;
    positions[c] = static_cast<long>(it->second);
    // Only requested columns count. With Name at 0 and English at 2, needed is 3: a row of two
    // fields is skipped, while one that lacks just a later, unrequested column is kept.
    needed = std::max(needed, it->second + 1);
  }

  for (std::size_t l = 1; l < lines.size(); ++l) {
    auto fields = SplitFields(lines[l]);
    if (fields.size() < needed) {
      // Blank lines are dropped quietly; the warning is for rows that hold something.
      if (!lines[l].empty())
        log::Warn("[LocalizationCsv].[ConverCSV]: line ", l + 1, " has ", fields.size(), " fields, needs ", needed);
      continue;
    }
    for (std::size_t c = 0; c < columnNames.size(); ++c)
      if (positions[c] >= 0) result[c].push_back(fields[static_cast<std::size_t>(positions[c])]);
  }
  return result;
}

// Walks the text once, and each branch moves i past exactly what it consumed. Decoded characters
// are not scanned again, so an escaped backslash followed by n yields a backslash and an n, not a
// line feed.
std::string LocalizationCsv::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    // A lone backslash at the very end has nothing to escape and is copied as it is.
    if (c != '\\' || i + 1 >= text.size()) {
      out += c;
      ++i;
      continue;
    }
    char e = text[i + 1];
    switch (e) {
      case 'n':
        out += '\n';
        i += 2;
        continue;
      case 't':
        out += '\t';
        i += 2;
        continue;
      case 'r':
        out += '\r';
        i += 2;
        continue;
      case 'a':
        out += '\a';
        i += 2;
        continue;
      case 'b':
        out += '\b';
        i += 2;
        continue;
      case 'f':
        out += '\f';
        i += 2;
        continue;
      case 'v':
        out += '\v';
        i += 2;
        continue;
      case 'e':
        out += '\x1B';
        i += 2;
        continue;
      default:
        break;
    }
    // Takes up to three octal digits, the first being e itself, and keeps the low eight bits: \101
    // gives 64 + 0 + 1 = 65, the letter A, and \777 gives 511 & 0xFF = 255.
    if (e >= '0' && e <= '7') {
      std::uint32_t v = 0;
      std::size_t j = i + 1;
      for (int n = 0; n < 3 && j < text.size() && text[j] >= '0' && text[j] <= '7'; ++n, ++j)
        v = v * 8 + (text[j] - '0');
      Utf8::Append(out, v & 0xFF);
      i = j;
      continue;
    }
    if (e == 'x') {
      long v = ReadHex(text, i + 2, 2);
      // Only the backslash and the x are copied here; the characters after them go through the
      // loop as ordinary text.
      if (v < 0) {
        out += text.substr(i, 2);
        i += 2;
        continue;
      }
      Utf8::Append(out, static_cast<std::uint32_t>(v));
      i += 4;
      continue;
    }
    if (e == 'u') {
      long unit = ReadHex(text, i + 2, 4);
      if (unit < 0) {
        out += text.substr(i, 2);
        i += 2;
        continue;
      }
      // Moves past the first unit before looking for a second, so an unpaired high surrogate
      // leaves whatever follows to be decoded on its own.
      i += 6;
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        long low = (i + 1 < text.size() && text[i] == '\\' && text[i + 1] == 'u') ? ReadHex(text, i + 2, 4) : -1;
        if (low >= 0xDC00 && low <= 0xDFFF) {
          Utf8::Append(out, 0x10000u + ((static_cast<std::uint32_t>(unit) - 0xD800u) << 10) +
                                (static_cast<std::uint32_t>(low) - 0xDC00u));
          i += 6;
        } else {
          // Half a pair is no valid code point, so the replacement character stands in for it.
          Utf8::Append(out, 0xFFFD);
        }
      } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
        Utf8::Append(out, 0xFFFD);
      } else {
        Utf8::Append(out, static_cast<std::uint32_t>(unit));
      }
      continue;
    }
    if (e == 'c' && i + 2 < text.size()) {
      char x = text[i + 2];
      if ((x >= 'a' && x <= 'z') || (x >= 'A' && x <= 'Z')) {
        // The low five bits are the same for both cases: \cA and \ca both give 0x41 & 0x1F = 0x61
        // & 0x1F = 1.
        out += static_cast<char>((x & 0x1F));
        i += 3;
        continue;
      }
    }
    // Any other escaped character stands for itself (\\ \" \, \[ ...).
    out += e;
    i += 2;
  }
  return out;
}

}  // namespace hw
