// A parameter panel for the tests of the areas that call it: every call does nothing and
// every question gets the empty answer, unless the test gives that call a function, or the
// stub stands in front of a real panel (`behind`), which then gets the calls the test does
// not take. It is installed in ThePanel for its lifetime; the panel installed before it
// comes back after.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "panel/panel_link.h"

namespace tessaly::testing {

// Each member stands for the PanelLink method of the same name. An empty one means the test does
// not take that call. The stub looks at the member again at every call, so a test may set or clear
// one after the stub is installed. Whatever a function captures by reference must live as long as
// the stub can be called.
struct PanelLinkCalls {
  std::function<void(int flag)> GetValues;
  std::function<void(uint8_t starting, uint8_t preserve_values)> InitLocalizer;
  std::function<void(uint8_t preserve_values)> InitGlideslope;
  std::function<void(uint8_t preserve_values)> InitVOR;
  std::function<void()> InitTACAN;
  std::function<void(uint8_t navaid_type)> InitILS3;
  std::function<void()> InitLevelRunFlight;
  std::function<void(uint8_t arc)> InitOrbitFlight;
  std::function<void(uint8_t navaid_kind)> MainScreenSetup;
  std::function<void(uint8_t skip_navaid, uint8_t preserve_values)> ShowFacilityValues;
  std::function<void()> ShowTraceValues;
  std::function<void(const std::string& flight_file)> FillVORFlightTypeList;
  std::function<void()> ShowTraceLegends;
  std::function<void()> ResetFlightInitState;
  std::function<void()> GetLELandLDU;
  std::function<void()> ShowStartupChoices;
  std::function<void()> CheckCaptureEffect;
  std::function<void()> PromptMoveGSAntennas;
  std::function<void(bool shown)> ShowCalcWidth;
  std::function<void(bool shown)> ShowOffsetLabel;
  std::function<void(int trace, bool shown)> ShowTraceCheck;
  std::function<ScreenPoint(Box box)> FieldScreenCorner;
  std::function<bool(int index)> IterateChecked;
  std::function<void(int index)> IterateBoxEnter;
  std::function<VorSegmentChoice()> SegmentChoice;
  std::function<std::vector<std::string>()> SelectedSegmentTexts;
  std::function<bool()> TickFirstSegmentIfNone;
  std::function<VorSegmentTables()> SegmentTables;
  std::function<bool(int index)> FlightTypeOption;
  std::function<void(int index, bool value)> SetFlightTypeOption;
  std::function<bool(int index)> UnitsOption;
  std::function<void(int index, bool value)> SetUnitsOption;
};

// Two pointers decide where untaken work goes: `behind_` gets the calls and questions, `boxes_`
// gets the reading and writing of boxes. Both are null for a plain stub, both are the real panel
// for StubPanel(&real), and only `boxes_` is set with BoxesOf. The stub owns neither, so the real
// panel must outlive it.
class StubPanel : public PanelLink {
public:
  // One pointer fills both roles; the private two-pointer constructor does the installing.
  explicit StubPanel(PanelLink* behind = nullptr) : StubPanel(behind, behind) {}
  // Only the boxes are the real panel's: a test of what a reader writes into them.
  struct BoxesOf {
    PanelLink& panel;
  };
  // With `behind_` null, a call the test does not take does nothing, while SetField and
  // EnableField still change the real panel's boxes.
  explicit StubPanel(BoxesOf boxes) : StubPanel(nullptr, &boxes.panel) {}
  // Stubs may be nested, but must be destroyed in the reverse order of their construction, as
  // scopes do. Otherwise ThePanel would be left pointing at a stub that is gone.
  ~StubPanel() override { ThePanel.Install(previous_); }
  // A copy would hold the same previous_ and its destructor would install that panel a second
  // time, while this stub is still in use.
  StubPanel(const StubPanel&) = delete;
  StubPanel& operator=(const StubPanel&) = delete;

  PanelLinkCalls calls;
  // Filled even when a real panel holds the boxes, so a test can see what went through the stub.
  // Text that reaches the real panel by another way does not appear here.
  std::map<Box, std::string> boxes; // what SetField wrote; FieldText reads it back
  // Holds true for a disabled box; a box that is missing counts as enabled.
  std::map<Box, bool> disabled;     // what EnableField set; FieldEnabled reads it back
  bool filling = false;
  bool offset_label_shown = false;

  // PanelLinkCalls has no member for this call, so a test cannot take it; it goes to the panel
  // behind or nowhere.
  void PrepareBoxes() override {
    if (behind_ != nullptr)
      behind_->PrepareBoxes();
  }
  void GetValues(int flag) override { Call(calls.GetValues, &PanelLink::GetValues, flag); }
  void InitLocalizer(uint8_t starting, uint8_t preserve_values) override {
    Call(calls.InitLocalizer, &PanelLink::InitLocalizer, starting, preserve_values);
  }
  void InitGlideslope(uint8_t preserve_values) override {
    Call(calls.InitGlideslope, &PanelLink::InitGlideslope, preserve_values);
  }
  void InitVOR(uint8_t preserve_values) override {
    Call(calls.InitVOR, &PanelLink::InitVOR, preserve_values);
  }
  void InitTACAN() override { Call(calls.InitTACAN, &PanelLink::InitTACAN); }
  void InitILS3(uint8_t navaid_type) override {
    Call(calls.InitILS3, &PanelLink::InitILS3, navaid_type);
  }
  void InitLevelRunFlight() override {
    Call(calls.InitLevelRunFlight, &PanelLink::InitLevelRunFlight);
  }
  void InitOrbitFlight(uint8_t arc) override {
    Call(calls.InitOrbitFlight, &PanelLink::InitOrbitFlight, arc);
  }
  void MainScreenSetup(uint8_t navaid_kind) override {
    Call(calls.MainScreenSetup, &PanelLink::MainScreenSetup, navaid_kind);
  }
  void ShowFacilityValues(uint8_t skip_navaid, uint8_t preserve_values) override {
    Call(calls.ShowFacilityValues, &PanelLink::ShowFacilityValues, skip_navaid, preserve_values);
  }
  void ShowTraceValues() override { Call(calls.ShowTraceValues, &PanelLink::ShowTraceValues); }
  void FillVORFlightTypeList(const std::string& flight_file) override {
    Call(calls.FillVORFlightTypeList, &PanelLink::FillVORFlightTypeList, flight_file);
  }
  void ShowTraceLegends() override { Call(calls.ShowTraceLegends, &PanelLink::ShowTraceLegends); }
  void ResetFlightInitState() override {
    Call(calls.ResetFlightInitState, &PanelLink::ResetFlightInitState);
  }
  void GetLELandLDU() override { Call(calls.GetLELandLDU, &PanelLink::GetLELandLDU); }
  void ShowStartupChoices() override {
    Call(calls.ShowStartupChoices, &PanelLink::ShowStartupChoices);
  }
  void CheckCaptureEffect() override {
    Call(calls.CheckCaptureEffect, &PanelLink::CheckCaptureEffect);
  }
  void PromptMoveGSAntennas() override {
    Call(calls.PromptMoveGSAntennas, &PanelLink::PromptMoveGSAntennas);
  }
  // The real panel's text wins over the map. A box never written reads as empty, and find keeps
  // the question from adding an entry.
  std::string FieldText(Box box) const override {
    if (boxes_ != nullptr)
      return boxes_->FieldText(box);
    const auto found = boxes.find(box);
    return found == boxes.end() ? std::string() : found->second;
  }
  void SetField(Box box, const std::string& text) override {
    if (boxes_ != nullptr)
      boxes_->SetField(box, text);
    boxes[box] = text;
  }
  void EnableField(Box box, bool enabled) override {
    if (boxes_ != nullptr)
      boxes_->EnableField(box, enabled);
    // Stored the other way round: EnableField(box, false) puts true here, and FieldEnabled then
    // answers false.
    disabled[box] = !enabled;
  }
  bool FieldEnabled(Box box) const override {
    if (boxes_ != nullptr)
      return boxes_->FieldEnabled(box);
    const auto found = disabled.find(box);
    return found == disabled.end() || !found->second;
  }
  // Follows `behind_`, not `boxes_`: a stub made with BoxesOf answers from its own flag, which the
  // test may set directly.
  bool Filling() const override { return behind_ != nullptr ? behind_->Filling() : filling; }
  void SetFilling(bool value) override {
    if (behind_ != nullptr)
      behind_->SetFilling(value);
    filling = value;
  }
  void ShowCalcWidth(bool shown) override {
    Call(calls.ShowCalcWidth, &PanelLink::ShowCalcWidth, shown);
  }
  // The frame belongs with the boxes, so this asks `boxes_`; without a real panel the corner is a
  // default ScreenPoint.
  ScreenPoint FacilityFrameCorner() const override {
    return boxes_ != nullptr ? boxes_->FacilityFrameCorner() : ScreenPoint{};
  }
  void ShowTraceFrame(bool shown) override {
    if (boxes_ != nullptr)
      boxes_->ShowTraceFrame(shown);
  }
  bool OffsetLabelShown() const override {
    return behind_ != nullptr ? behind_->OffsetLabelShown() : offset_label_shown;
  }
  void ShowOffsetLabel(bool shown) override {
    // Recorded before the call is passed on and whoever takes it, so a stub with nothing behind it
    // can answer OffsetLabelShown even when the test gave no function.
    offset_label_shown = shown;
    Call(calls.ShowOffsetLabel, &PanelLink::ShowOffsetLabel, shown);
  }
  void ShowTraceCheck(int trace, bool shown) override {
    Call(calls.ShowTraceCheck, &PanelLink::ShowTraceCheck, trace, shown);
  }
  void HideChoiceList() override {
    if (behind_ != nullptr)
      behind_->HideChoiceList();
  }
  // Written out instead of using Ask because the fallback is `boxes_`: a BoxesOf stub must still
  // give the real corner, though its `behind_` is null.
  ScreenPoint FieldScreenCorner(Box box) const override {
    if (calls.FieldScreenCorner)
      return calls.FieldScreenCorner(box);
    return boxes_ != nullptr ? boxes_->FieldScreenCorner(box) : ScreenPoint{};
  }
  // Without a function or a panel behind, Ask gives a value-initialised answer, here false.
  bool IterateChecked(int index) const override {
    return Ask<bool>(calls.IterateChecked, &PanelLink::IterateChecked, index);
  }
  void IterateBoxEnter(int index) override {
    Call(calls.IterateBoxEnter, &PanelLink::IterateBoxEnter, index);
  }
  std::vector<std::string> SelectedSegmentTexts() const override {
    return Ask<std::vector<std::string>>(calls.SelectedSegmentTexts,
                                         &PanelLink::SelectedSegmentTexts);
  }
  // Not const, as it may change the real panel's ticks. It can still go through the const Ask,
  // because the constness of the stub does not reach the panel its pointer names.
  bool TickFirstSegmentIfNone() override {
    return Ask<bool>(calls.TickFirstSegmentIfNone, &PanelLink::TickFirstSegmentIfNone);
  }
  VorSegmentChoice SegmentChoice() const override {
    return Ask<VorSegmentChoice>(calls.SegmentChoice, &PanelLink::SegmentChoice);
  }
  VorSegmentTables SegmentTables() const override {
    return Ask<VorSegmentTables>(calls.SegmentTables, &PanelLink::SegmentTables);
  }
  bool FlightTypeOption(int index) const override {
    return Ask<bool>(calls.FlightTypeOption, &PanelLink::FlightTypeOption, index);
  }
  void SetFlightTypeOption(int index, bool value) override {
    Call(calls.SetFlightTypeOption, &PanelLink::SetFlightTypeOption, index, value);
  }
  bool UnitsOption(int index) const override {
    return Ask<bool>(calls.UnitsOption, &PanelLink::UnitsOption, index);
  }
  void SetUnitsOption(int index, bool value) override {
    Call(calls.SetUnitsOption, &PanelLink::SetUnitsOption, index, value);
  }

private:
  // The initialisers run before the body, so previous_ takes the earlier panel before Install
  // replaces it. Installed() is asked first because ThePanel() needs a panel to return; with none,
  // previous_ stays null and the destructor leaves ThePanel empty again.
  StubPanel(PanelLink* behind, PanelLink* boxes)
      : behind_(behind), boxes_(boxes), previous_(ThePanel.Installed() ? &ThePanel() : nullptr) {
    ThePanel.Install(this);
  }

  // The test's function comes first and replaces the real call; it does not run in addition to it.
  // The method pointer is called through `behind_`, so a virtual method still reaches the real
  // panel's override. Arguments are taken by value, so a string is copied on the way.
  template <typename Function, typename Method, typename... Args>
  void Call(const Function& f, Method method, Args... args) {
    if (f)
      f(args...);
    else if (behind_ != nullptr)
      (behind_->*method)(args...);
  }
  // Same order as Call, with Answer() as the last resort: false, an empty vector or a default
  // record. Answer cannot be deduced from the arguments, so every caller names it.
  template <typename Answer, typename Function, typename Method, typename... Args>
  Answer Ask(const Function& f, Method method, Args... args) const {
    if (f)
      return f(args...);
    return behind_ != nullptr ? (behind_->*method)(args...) : Answer();
  }

  PanelLink* behind_;
  PanelLink* boxes_;
  PanelLink* previous_;
};

// The calls of the stub panel installed now.
inline PanelLinkCalls& StubPanelCalls() {
  // The pointer form of the cast gives null for a panel of another type, which becomes an
  // exception with a clear message. The returned reference is into the stub and must not be kept
  // after its destruction.
  auto* stub = dynamic_cast<StubPanel*>(&ThePanel());
  if (stub == nullptr)
    throw std::logic_error("the test's parameter panel is not a stub");
  return stub->calls;
}

} // namespace tessaly::testing
