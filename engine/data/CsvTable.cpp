/*
 * Turns CSV text into a header and rows of strings and back, and converts single cells for the
 * record templates. Parse drops the byte order mark, SplitLines cuts the text in one pass, the
 * first line becomes the header and AddRow fits each later line to its width. That fixed width
 * lets Cell index a row by column number without checking the row's length. The typed parsers
 * write to out only on success, which is how a bad cell leaves its field unchanged.
 */
#include "engine/data/CsvTable.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace hw {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Folds only ASCII letters, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

// A lone CR needs quotes too, since SplitLines ends a line on it. Outer spaces do not, as
// SplitLines keeps them.
bool NeedsQuotes(std::string_view cell) { return cell.find_first_of(",\"\r\n") != std::string_view::npos; }

void AppendCell(std::string& out, std::string_view cell) {
  if (!NeedsQuotes(cell)) {
    out.append(cell);
    return;
  }
  out.push_back('"');
  for (char c : cell) {
    // Inner quotes are doubled: a"b is written as "a""b".
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

void AppendLine(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendCell(out, cells[i]);
  }
  out.push_back('\n');
}

// Splits the whole text into lines of cells. A line with nothing on it is skipped;
// a quoted empty cell ("") is a real line.
std::vector<std::vector<std::string>> SplitLines(std::string_view text) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> line;
  std::string cell;
  bool inQuotes = false;
  // Stays set after the closing quote, which tells a quoted empty cell from no cell and stops a
  // second quote from opening the cell again.
  bool cellQuoted = false;

  auto endCell = [&] {
    line.push_back(std::move(cell));
    cell.clear();
    cellQuoted = false;
  };
  auto endLine = [&] {
    // A line holding one comma is not blank: the comma has already put a cell into line, so it
    // yields two empty cells.
    bool blank = line.empty() && cell.empty() && !cellQuoted;
    if (!blank) {
      endCell();
      lines.push_back(std::move(line));
    }
    line.clear();
    cell.clear();
    cellQuoted = false;
  };

  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inQuotes) {
      if (c == '"') {
        // Two quotes inside a quoted cell stand for one, and the extra step skips the second.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          cell.push_back('"');
          ++i;
        } else {
          // Only the quoting ends here, not the cell: "ab"c reads as abc.
          inQuotes = false;
        }
      } else {
        cell.push_back(c);
      }
      continue;
    }
    switch (c) {
      case '"':
        // A quote opens a quoted cell only at its start; elsewhere it is a plain character.
        if (cell.empty() && !cellQuoted) {
          inQuotes = true;
          cellQuoted = true;
        } else {
          cell.push_back(c);
        }
        break;
      case ',':
        endCell();
        break;
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        endLine();
        break;
      case '\n':
        endLine();
        break;
      default:
        cell.push_back(c);
        break;
    }
  }
  if (inQuotes) log::Warn("[CsvTable].Parse: a quoted cell is not closed before the end of the text");
  // Stores a last line that has no line break; after a final break it sees a blank line and adds
  // nothing.
  endLine();
  return lines;
}

}  // namespace

CsvTable::CsvTable(std::vector<std::string> headerRow) : header(std::move(headerRow)) {}

CsvTable CsvTable::Parse(std::string_view text) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  // If the mark stayed, it would be part of the first column's name and lookups of that name would
  // fail.
  if (text.substr(0, bom.size()) == bom) text.remove_prefix(bom.size());
  std::vector<std::vector<std::string>> lines = SplitLines(text);
  CsvTable table;
  if (lines.empty()) return table;
  // Must come before the rows, because AddRow sizes them by the header.
  table.header = std::move(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) table.AddRow(std::move(lines[i]));
  return table;
}

// The match is exact in case and spaces; with duplicate names the first column wins.
int CsvTable::ColumnIndex(std::string_view name) const {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// The view points into the table's own string, so it must not outlive that row.
std::string_view CsvTable::Cell(std::size_t row, std::string_view column) const {
  int index = ColumnIndex(column);
  if (index < 0 || row >= rows.size()) return {};
  return rows[row][static_cast<std::size_t>(index)];
}

void CsvTable::AddRow(std::vector<std::string> cells) {
  // With three columns, a row of two cells gains an empty third and a row of five loses its last
  // two.
  cells.resize(header.size());
  rows.push_back(std::move(cells));
}

std::string CsvTable::ToText() const {
  std::string out;
  AppendLine(out, header);
  for (const auto& row : rows) AppendLine(out, row);
  return out;
}

bool CsvTable::IsBlank(std::string_view cell) { return Trim(cell).empty(); }

bool CsvTable::ParseInteger(std::string_view cell, std::int64_t minValue, std::int64_t maxValue, std::int64_t& out) {
  std::string_view text = Trim(cell);
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole cell must be used up, so "12x" fails instead of giving 12; an empty cell fails as
  // well.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if (value < minValue || value > maxValue) return false;
  out = value;
  return true;
}

// For an unsigned type std::from_chars takes no minus sign, so "-1" fails instead of wrapping to a
// huge number.
bool CsvTable::ParseUnsigned(std::string_view cell, std::uint64_t maxValue, std::uint64_t& out) {
  std::string_view text = Trim(cell);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value > maxValue) return false;
  out = value;
  return true;
}

bool CsvTable::ParseReal(std::string_view cell, double& out) {
  std::string_view text = Trim(cell);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars reads "inf" and "nan" as numbers, so they are refused here.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

bool CsvTable::ParseBool(std::string_view cell, bool& out) {
  std::string_view text = Trim(cell);
  if (text == "1" || EqualsIgnoreCase(text, "true")) {
    out = true;
    return true;
  }
  if (text == "0" || EqualsIgnoreCase(text, "false")) {
    out = false;
    return true;
  }
  return false;
}

void CsvTable::WarnUnparsable(std::size_t row, std::string_view column, std::string_view cell) {
  // Data rows are reported from 1, without counting the header.
  log::Warn("[CsvTable].ReadRow: row ", row + 1, " column '", column, "' holds '", cell,
            "', which does not parse; the field keeps its value");
}

}  // namespace hw
