#pragma once
// A skin: attachments keyed by (slot index, attachment name). Attachments are sprite-backed
// regions; a repacked skin points every region into one atlas page of its own.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hw {

// One bone's pull on a weighted mesh vertex: the vertex at (x, y) on that bone, weighted.
struct MeshWeight {
  int bone = 0;
  float x = 0, y = 0, weight = 1;
};

// A region, or a mesh when it has triangles: the mesh's vertices either sit on the slot's
// bone (vertices, x y pairs) or are weighted over bones (weights, one list per vertex), and
// its uvs are fractions of the region from its top left.
struct RegionAttachment {
  std::string name;
  std::string sprite;  // source image (sprite name), or the atlas page once repacked
  int regionX = 0, regionY = 0, regionWidth = 0, regionHeight = 0;  // pixels in the source
  float x = 0, y = 0, rotation = 0, width = 0, height = 0;          // skeleton units, on its bone
  std::vector<float> vertices;
  std::vector<std::vector<MeshWeight>> weights;
  std::vector<float> uvs;
  std::vector<int> triangles;

  bool isMesh() const { return !triangles.empty(); }
  int meshVertexCount() const { return static_cast<int>(uvs.size() / 2); }
};

// Where each source region landed in a repacked atlas page.
struct AtlasPlacement {
  std::string sourceSprite;
  int sourceX = 0, sourceY = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

struct AtlasPage {
  std::string name;
  int width = 0, height = 0;
  std::vector<AtlasPlacement> placements;
};

class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetAttachment(int slotIndex, std::string name, std::shared_ptr<RegionAttachment> attachment);
  std::shared_ptr<RegionAttachment> GetAttachment(int slotIndex, std::string_view name) const;
  void RemoveAttachment(int slotIndex, std::string_view name);
  // Adds copies of every attachment of another skin, replacing those under the same key.
  void CopySkin(const Skin& other);
  // Adds the other skin's attachments themselves (shared, not copied).
  void AddSkin(const Skin& other);
  std::size_t attachmentCount() const { return attachments_.size(); }
  const std::map<std::pair<int, std::string>, std::shared_ptr<RegionAttachment>, std::less<>>& attachments() const {
    return attachments_;
  }

  // A new skin whose regions all live in one atlas page of computed size (powers of two),
  // packed in shelves with padding pixels between regions. Equal source regions share one
  // place. nullptr (with a warning) when they do not fit in maxSize x maxSize. The page is
  // named pageName, or the new skin's name when that is empty.
  std::shared_ptr<Skin> GetRepackedSkin(std::string newName, int padding = 2, int maxSize = 4096,
                                        std::string pageName = {}) const;
  // Set on repacked skins.
  const std::optional<AtlasPage>& atlasPage() const { return page_; }

 private:
  std::string name_;
  std::map<std::pair<int, std::string>, std::shared_ptr<RegionAttachment>, std::less<>> attachments_;
  std::optional<AtlasPage> page_;
};

}  // namespace hw
