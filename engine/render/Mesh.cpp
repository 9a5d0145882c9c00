/*
 * Stores an indexed triangle list and turns texture repeats into geometry. WrapTextureCoordinates
 * asks Cells which whole-number squares of texture space a triangle spans, then runs Clip four
 * times for each square, with Lerp making the corners that appear on the cut lines. What remains
 * of the triangle is a convex polygon, which goes into the output mesh as a fan. Vertices must be
 * added before the triangles that use them, because AddTriangle checks its indices against the
 * current count.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"

namespace hw {

namespace {
// A triangle over more repeats than this is drawn clamped: it would cost more than it shows.
constexpr long kMaxCells = 4096;

using Vertex = Mesh::Vertex;
// A triangle clipped by four lines has at most seven corners.
using Polygon = std::array<Vertex, 8>;

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y), mix(a.position.z, b.position.z)},
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
          {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)}};
}

// Keeps the part of the polygon where sign * (uv[axis] - bound) >= 0.
int Clip(const Polygon& in, int n, Polygon& out, int axis, float bound, float sign) {
  auto side = [&](const Vertex& v) { return sign * ((axis == 0 ? v.uv.x : v.uv.y) - bound); };
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const Vertex& a = in[static_cast<std::size_t>(i)];
    const Vertex& b = in[static_cast<std::size_t>((i + 1) % n)];
    const float da = side(a), db = side(b);
    if (da >= 0) out[static_cast<std::size_t>(m++)] = a;
    // The edge crosses the line, so exactly one of da and db is negative and da - db cannot be
    // zero. Going from u = 0.5 to 1.5 against an upper bound of 1 gives da = 0.5, db = -0.5 and t
    // = 0.5.
    if ((da >= 0) != (db >= 0) && m < static_cast<int>(out.size()))
      out[static_cast<std::size_t>(m++)] = Lerp(a, b, da / (da - db));
  }
  return m;
}

bool Inside(Vec2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; }

// The repeats [first, last] that a coordinate range covers; a range ending on a whole
// number ends in the repeat below it.
std::pair<long, long> Cells(float lo, float hi) {
  // A range of 0.25 to 2.0 gives repeats 0 to 1. A flat range lying on a whole number, 1.0 to 1.0,
  // would end at 0 without the max, and the triangle would be lost.
  const long first = static_cast<long>(std::floor(lo));
  return {first, std::max(first, static_cast<long>(std::ceil(hi)) - 1)};
}
}  // namespace

void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
}

int Mesh::AddVertex(Vec3 position, Color color, Vec2 uv) {
  vertices_.push_back({position, color, uv});
  return static_cast<int>(vertices_.size()) - 1;
}

bool Mesh::AddTriangle(int a, int b, int c) {
  const int n = vertexCount();
  // All three indices are checked before any is stored, so the list length stays a multiple of
  // three.
  for (int i : {a, b, c}) {
    if (i < 0 || i >= n) {
      log::Warn("[Mesh].[AddTriangle]: index ", i, " out of ", n, " vertices");
      return false;
    }
  }
  indices_.insert(indices_.end(), {a, b, c});
  return true;
}

bool WrapTextureCoordinates(const Mesh& in, Mesh& out) {
  out.Clear();
  // This also holds for a mesh without vertices. The input must not be the same object as out,
  // which has just been emptied.
  if (std::all_of(in.vertices().begin(), in.vertices().end(), [](const Vertex& v) { return Inside(v.uv); }))
    return false;
  const auto& vs = in.vertices();
  const auto& idx = in.indices();
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    const Vertex tri[3] = {vs[static_cast<std::size_t>(idx[t])], vs[static_cast<std::size_t>(idx[t + 1])],
                           vs[static_cast<std::size_t>(idx[t + 2])]};
    const auto [u0, u1] =
        Cells(std::min({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x}), std::max({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x}));
    const auto [v0, v1] =
        Cells(std::min({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y}), std::max({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y}));
    // 64 by 64 repeats are still cut; 64 by 65 are not, and the triangle keeps its coordinates as
    // they are.
    if ((u1 - u0 + 1) * (v1 - v0 + 1) > kMaxCells) {
      const int base = out.vertexCount();
      for (const Vertex& v : tri) out.AddVertex(v.position, v.color, v.uv);
      out.AddTriangle(base, base + 1, base + 2);
      continue;
    }
    for (long i = u0; i <= u1; ++i) {
      for (long j = v0; j <= v1; ++j) {
        Polygon a{}, b{};
        a[0] = tri[0];
        a[1] = tri[1];
        a[2] = tri[2];
        const auto fi = static_cast<float>(i), fj = static_cast<float>(j);
        // The polygon moves between the two buffers, and after four cuts the result is back in a.
        int n = Clip(a, 3, b, 0, fi, 1);
        n = Clip(b, n, a, 0, fi + 1, -1);
        n = Clip(a, n, b, 1, fj, 1);
        n = Clip(b, n, a, 1, fj + 1, -1);
        // Cells describes a bounding box, so some squares miss the triangle: with corners (0,0),
        // (3,0) and (0,3), the square at (2,2) leaves no corners.
        if (n < 3) continue;
        const int base = out.vertexCount();
        for (int k = 0; k < n; ++k) {
          const Vertex& v = a[static_cast<std::size_t>(k)];
          // In square 2 a coordinate of 2.25 becomes 0.25; the clamp removes rounding left by the
          // interpolation.
          out.AddVertex(v.position, v.color,
                        {std::clamp(v.uv.x - fi, 0.0f, 1.0f), std::clamp(v.uv.y - fj, 0.0f, 1.0f)});
        }
        for (int k = 1; k + 1 < n; ++k) out.AddTriangle(base, base + k, base + k + 1);
      }
    }
  }
  return true;
}

}  // namespace hw
