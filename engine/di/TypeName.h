#pragma once
// Readable class names for log messages and for objects named after their class.
#include <string>
#include <typeinfo>

namespace hw::di {

// "hw::AudioMgr" for typeid(hw::AudioMgr).
std::string TypeName(const std::type_info& type);
// The class name without its namespaces: "AudioMgr".
std::string ShortTypeName(const std::type_info& type);

}  // namespace hw::di
