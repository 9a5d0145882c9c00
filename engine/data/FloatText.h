#pragma once
// Floats are stored as the double that prints as the float's shortest decimal text,
// so 0.1f is written "0.1" rather than "0.10000000149011612", and reads back exactly.
#include <string>

namespace hw {

double WidenFloatShortest(float value);
std::string FloatToText(float value);
std::string DoubleToText(double value);

}  // namespace hw
