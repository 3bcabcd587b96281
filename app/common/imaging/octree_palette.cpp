// The optimal palette of an image by colour octree: every pixel walks down from the root,
// one bit of each weighted component per level, to a leaf that sums the pixels reaching it.
// While there are more leaves than colours wanted, the deepest reducible node folds its
// children into itself. Each remaining leaf's mean colour becomes one palette entry, in
// node-number order.
#include <array>
#include <cmath>

#include "common/imaging/cDib.h"
#include "common/imaging/cPal8bpp.h"

namespace imaging {

namespace {

struct OctreeNode {
  bool IsLeaf = false;
  bool InList = false;
  std::int64_t RedSum = 0; // 64 bits: a large picture would overflow 32
  std::int64_t GreenSum = 0;
  std::int64_t BlueSum = 0;
  // For a leaf the pixels summed; for an inner node the children made.
  std::int64_t PixelCount = 0;
  std::array<std::int32_t, 8> Child{};
  std::int32_t NextNode = 0;
};

class Octree {
public:
  Octree(int levels, float redWeight, float greenWeight, float blueWeight)
      : levels_(levels), weights_{redWeight, greenWeight, blueWeight} {
    nodes_.resize(kInitialNodes + 1); // numbered from 1; node 1 is the root
    nodeCount_ = 1;
  }

  void Insert(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const std::array<std::uint8_t, 3> components{red, green, blue};
    std::array<double, 3> low{0, 0, 0};
    std::array<double, 3> high{255, 255, 255};
    std::int32_t node = 1;
    for (int depth = 1;; ++depth) {
      int childNumber = 0;
      for (int channel = 0; channel < 3; ++channel) {
        const double mid = std::nearbyint(low[channel] / 2 + high[channel] / 2);
        const float weighted = static_cast<float>(components[channel] * weights_[channel]);
        if (weighted > mid) {
          childNumber += 1 << channel;
          low[channel] = mid;
        } else {
          high[channel] = mid;
        }
      }
      std::int32_t child = nodes_[node].Child[childNumber];
      if (child == 0) {
        child = TakeNode();
        nodes_[node].Child[childNumber] = child;
        nodes_[node].PixelCount += 1;
        OctreeNode& made = nodes_[child];
        made.NextNode = 0;
        made.IsLeaf = depth == levels_;
        made.RedSum = made.GreenSum = made.BlueSum = made.PixelCount = 0;
      }
      OctreeNode& reached = nodes_[child];
      if (reached.IsLeaf) {
        if (reached.PixelCount == 0) {
          ++leafCount_;
        }
        reached.PixelCount += 1;
        reached.RedSum += red;
        reached.GreenSum += green;
        reached.BlueSum += blue;
        return;
      }
      if (!reached.InList) {
        reached.NextNode = reducible_[depth];
        reducible_[depth] = child;
        reached.InList = true;
      }
      node = child;
    }
  }

  // Folds the children of the deepest reducible node into it; false when none is left.
  bool Reduce() {
    int depth = levels_;
    while (depth >= 1 && reducible_[depth] == 0) {
      --depth;
    }
    if (depth < 1) {
      return false;
    }
    const std::int32_t node = reducible_[depth];
    reducible_[depth] = nodes_[node].NextNode;
    std::int64_t red = 0, green = 0, blue = 0, pixels = 0;
    for (std::int32_t& child : nodes_[node].Child) {
      if (child == 0) {
        continue;
      }
      OctreeNode& folded = nodes_[child];
      red += folded.RedSum;
      green += folded.GreenSum;
      blue += folded.BlueSum;
      pixels += folded.PixelCount;
      folded.NextNode = freeHead_;
      folded.IsLeaf = false;
      folded.InList = false;
      freeHead_ = child;
      --nodeCount_;
      --leafCount_;
      child = 0;
    }
    OctreeNode& merged = nodes_[node];
    merged.IsLeaf = true;
    merged.RedSum = red;
    merged.GreenSum = green;
    merged.BlueSum = blue;
    merged.PixelCount = pixels;
    ++leafCount_;
    return true;
  }

  int LeafCount() const { return leafCount_; }
  const std::vector<OctreeNode>& Nodes() const { return nodes_; }

private:
  static constexpr std::int32_t kInitialNodes = 50;

  std::int32_t TakeNode() {
    ++nodeCount_;
    if (freeHead_ == 0) {
      const auto upperBound = static_cast<std::int32_t>(nodes_.size()) - 1;
      if (nodeCount_ > upperBound) {
        // The table grows by a tenth at a time.
        nodes_.resize(static_cast<std::size_t>(std::nearbyint(nodeCount_ * 1.1)) + 1);
      }
      return nodeCount_;
    }
    const std::int32_t node = freeHead_;
    freeHead_ = nodes_[node].NextNode;
    nodes_[node].Child.fill(0);
    return node;
  }

  int levels_;
  std::array<float, 3> weights_;
  std::vector<OctreeNode> nodes_;
  std::int32_t nodeCount_ = 0;
  std::int32_t freeHead_ = 0;
  int leafCount_ = 0;
  std::array<std::int32_t, 9> reducible_{}; // lists 1 to 8
};

} // namespace

void cPal8bpp::CreateOptimal(const cDib& oDIB32, int nColors, int nLevels, float RWeight,
                             float GWeight, float BWeight) {
  if (oDIB32.IsEmpty() || oDIB32.BPP() != 32 || nColors < 1 || nColors > 256 || nLevels < 1 ||
      nLevels > 8) {
    return;
  }
  Octree tree(nLevels, RWeight, GWeight, BWeight);
  // Rows in memory order, as the pixels lie in the buffer.
  const std::uint8_t* bits = oDIB32.lpBits();
  for (std::int32_t row = 0; row < oDIB32.Height(); ++row) {
    const std::uint8_t* pixel = bits + static_cast<std::size_t>(row) * oDIB32.BytesPerScanLine();
    for (std::int32_t x = 0; x < oDIB32.Width(); ++x, pixel += 4) {
      tree.Insert(pixel[2], pixel[1], pixel[0]);
      while (tree.LeafCount() > nColors && tree.Reduce()) {
      }
    }
  }
  Initialize(0);
  int entry = 0;
  for (std::size_t node = 1; node < tree.Nodes().size() && entry < 256; ++node) {
    const OctreeNode& leaf = tree.Nodes()[node];
    if (!leaf.IsLeaf || leaf.PixelCount == 0) {
      continue;
    }
    const auto mean = [&](std::int64_t sum) {
      return static_cast<std::uint8_t>(std::nearbyint(static_cast<double>(sum) / leaf.PixelCount));
    };
    SetEntry(entry++, mean(leaf.RedSum), mean(leaf.GreenSum), mean(leaf.BlueSum));
  }
  entries_ = static_cast<std::int16_t>(entry);
  BuildLogicalPalette();
}

} // namespace imaging
