#pragma once
// A CSV table with a header row: quoted fields (doubled quotes, commas and line breaks
// inside quotes), CR, LF or CRLF line ends and an optional UTF-8 byte order mark.
// Rows map onto records by header name = field name; the mapping is not strict.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/FloatText.h"
#include "engine/data/RecordField.h"

namespace hw {

class CsvTable {
 public:
  CsvTable() = default;
  explicit CsvTable(std::vector<std::string> headerRow);

  static CsvTable Parse(std::string_view text);

  const std::vector<std::string>& Header() const { return header; }
  std::size_t RowCount() const { return rows.size(); }
  std::size_t ColumnCount() const { return header.size(); }
  // -1 when there is no such column.
  int ColumnIndex(std::string_view name) const;
  bool HasColumn(std::string_view name) const { return ColumnIndex(name) >= 0; }
  // Rows are padded to the header's width; cells beyond it are dropped.
  const std::vector<std::string>& Row(std::size_t row) const { return rows.at(row); }
  // Empty when the row or column does not exist.
  std::string_view Cell(std::size_t row, std::string_view column) const;

  void AddRow(std::vector<std::string> cells);
  // Header line and rows, quoting only the cells that need it, LF line ends.
  std::string ToText() const;

  // Fills the record's fields from the cells of the same name. Missing columns and
  // empty cells keep the field's value; a cell that does not parse warns and keeps it.
  // Only text, number, boolean and enumeration fields are mapped.
  template <Record T>
  void ReadRow(std::size_t row, T& out) const {
    ForEachField(out, [&](std::string_view name, auto& member) {
      using M = std::remove_cvref_t<decltype(member)>;
      if constexpr (IsCellType<M>()) {
        int column = ColumnIndex(name);
        if (column < 0) return;
        const std::string& cell = rows[row][static_cast<std::size_t>(column)];
        if (!ParseCell(cell, member)) WarnUnparsable(row, name, cell);
      }
    });
  }

  template <Record T>
  std::vector<T> ToRecords() const {
    std::vector<T> records;
    records.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
      T record{};
      ReadRow(row, record);
      records.push_back(std::move(record));
    }
    return records;
  }

  template <Record T>
  static CsvTable FromRecords(const std::vector<T>& records) {
    std::vector<std::string> header;
    T probe{};
    ForEachField(probe, [&](std::string_view name, const auto& member) {
      if constexpr (IsCellType<std::remove_cvref_t<decltype(member)>>()) header.emplace_back(name);
    });
    CsvTable table(std::move(header));
    for (const T& record : records) {
      std::vector<std::string> cells;
      ForEachField(record, [&](std::string_view, const auto& member) {
        if constexpr (IsCellType<std::remove_cvref_t<decltype(member)>>()) cells.push_back(CellText(member));
      });
      table.AddRow(std::move(cells));
    }
    return table;
  }

 private:
  template <class M>
  static constexpr bool IsCellType() {
    return std::is_same_v<M, std::string> || std::is_arithmetic_v<M> || std::is_enum_v<M>;
  }

  static bool ParseInteger(std::string_view cell, std::int64_t minValue, std::int64_t maxValue, std::int64_t& out);
  static bool ParseUnsigned(std::string_view cell, std::uint64_t maxValue, std::uint64_t& out);
  static bool ParseReal(std::string_view cell, double& out);
  static bool ParseBool(std::string_view cell, bool& out);
  static bool IsBlank(std::string_view cell);
  static void WarnUnparsable(std::size_t row, std::string_view column, std::string_view cell);

  // False when the cell does not parse; an empty cell keeps the value and is fine.
  template <class M>
  static bool ParseCell(const std::string& cell, M& out) {
    if constexpr (std::is_same_v<M, std::string>) {
      out = cell;
      return true;
    } else {
      if (IsBlank(cell)) return true;
      if constexpr (std::is_same_v<M, bool>) {
        return ParseBool(cell, out);
      } else if constexpr (std::is_enum_v<M>) {
        std::underlying_type_t<M> raw{};
        if (!ParseCell(cell, raw)) return false;
        out = static_cast<M>(raw);
        return true;
      } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>) {
        std::int64_t v = 0;
        if (!ParseInteger(cell, std::numeric_limits<M>::min(), std::numeric_limits<M>::max(), v)) return false;
        out = static_cast<M>(v);
        return true;
      } else if constexpr (std::is_integral_v<M>) {
        std::uint64_t v = 0;
        if (!ParseUnsigned(cell, std::numeric_limits<M>::max(), v)) return false;
        out = static_cast<M>(v);
        return true;
      } else {
        double v = 0;
        if (!ParseReal(cell, v) || v > static_cast<double>(std::numeric_limits<M>::max()) ||
            v < -static_cast<double>(std::numeric_limits<M>::max()))
          return false;
        out = static_cast<M>(v);
        return true;
      }
    }
  }

  template <class M>
  static std::string CellText(const M& value) {
    if constexpr (std::is_same_v<M, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<M, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<M>) {
      return CellText(static_cast<std::underlying_type_t<M>>(value));
    } else if constexpr (std::is_same_v<M, float>) {
      return FloatToText(value);
    } else if constexpr (std::is_floating_point_v<M>) {
      return DoubleToText(static_cast<double>(value));
    } else {
      return std::to_string(static_cast<std::conditional_t<std::is_signed_v<M>, long long, unsigned long long>>(value));
    }
  }

  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

}  // namespace hw
