// Test support: the results panel's value labels held in a map, for the plain texts and the
// drawings that write "n/a" captions.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "plots/analysis_panel_texts.h"

namespace tessaly::testing {

class MapPanelLabels : public PanelLabels {
public:
  std::string Caption(std::string_view label) const override {
    const auto found = captions.find(std::string(label));
    return found == captions.end() ? std::string() : found->second;
  }
  void SetCaption(std::string_view label, const std::string& text) override {
    captions[std::string(label)] = text;
  }
  std::map<std::string, std::string> captions;
};

} // namespace tessaly::testing
