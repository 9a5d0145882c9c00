#pragma once
// What a recycling list asks its data source: the template of each row and the row's data.
#include <string>

namespace hw {

class GameObject;

class IRecyclingListSource {
 public:
  virtual ~IRecyclingListSource() = default;
  virtual std::string TemplateName(int index) = 0;
  // Fills a cell (new or recycled) with the data of row index.
  virtual void ProvideData(GameObject& cell, int index) = 0;
  // The row's extent along the list; a negative answer takes the template's own size.
  virtual float CellSize(int /*index*/) { return -1; }
};

}  // namespace hw
