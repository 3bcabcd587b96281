/*
 * Moves the iteration set-up between the shared settings record, the file beside a scenario and
 * the main window's panel. Saving builds the text from the record and, when rows are chosen, from
 * ScatList.tmp. Opening fills or resets the record, then copies the ranges into the panel's boxes,
 * then sets the check boxes; that order matters because the click re-reads the panel, which must
 * not still show the previous scenario's ranges.
 */
#include "studies/it_params_window.h"

#include <array>
#include <filesystem>

#include <QCheckBox>
#include <QWidget>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "panel/panel_boxes.h"
#include "panel/panel_link.h"
#include "platform/message_box.h"
#include "scenario/iteration/iteration_box_link.h"
#include "services/main_frame.h"
#include "studies/it_params_file.h"
#include "studies/scat_list_file.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Start, stop and increment sit in consecutive boxes from these indexes: X in 16 to 18, angle in
// 43 to 45.
constexpr std::array<int, 4> kFirstRangeBox = {16, 19, 22, 43};

} // namespace

void SetIterateBox(int index, bool checked) {
  if (!TheMainFrame.Installed() || !TheIterationBoxes.Installed())
    return;
  QWidget& window = TheMainFrame().Window();
  auto* box = window.findChild<QCheckBox*>(QString("chkIterate(%1)").arg(index));
  if (box == nullptr || box->isChecked() == checked)
    return;
  // setChecked does not emit Qt's clicked signal, so the click handler is called by hand once the
  // box has its new state.
  box->setChecked(checked);
  TheIterationBoxes().chkIterate_Click(window, index);
}

namespace {

void ShowRanges(const IterSettings& s) {
  if (!ThePanel.Installed())
    return;
  const std::array<std::array<double, 3>, 4> ranges = {{
      {s.dblItScatXStart, s.dblItScatXStop, s.dblItScatXInc},
      {s.dblItScatYStart, s.dblItScatYStop, s.dblItScatYInc},
      {s.dblItScatZStart, s.dblItScatZStop, s.dblItScatZInc},
      {s.dblItScatAngleStart, s.dblItScatAngleStop, s.dblItScatAngleInc},
  }};
  for (std::size_t k = 0; k < ranges.size(); ++k)
    for (std::size_t j = 0; j < 3; ++j)
      ThePanel().SetField(BoxAt(kFirstRangeBox[k] + static_cast<int>(j)),
                          WriteGeneralNumber(ranges[k][j]));
}

} // namespace

void WriteItParamsFile(const std::string& strFile) {
  SharedState& shared = Shared();
  const fs::path path = ItParamsPath(strFile);
  std::vector<std::string> scat_list;
  // A list that cannot be read counts as empty; ItParamsBytes then refuses, unless bit 1024 makes
  // the rows unnecessary.
  if (shared.udtIterSettings.bytItScatCount != 0)
    scat_list = ReadTextLines(ScatListPath(shared.strAppPath)).value_or(scat_list);
  const std::optional<std::string> bytes =
      ItParamsBytes(shared.udtIterSettings, FileNameFromPath(strFile, 0), scat_list);
  std::string failure;
  if (!bytes)
    failure = "ScatList.tmp holds fewer than " +
              std::to_string(shared.udtIterSettings.bytItScatCount) + " scatterers";
  else if (WriteFileAtomically(path, *bytes, failure))
    return;
  platform::ShowMessageBox("'" + failure + "' in SaveFile", "");
}

void ReadItParamsIntoPanel(const std::string& strFile) {
  IterSettings& settings = Shared().udtIterSettings;
  const fs::path wanted = ItParamsPath(strFile);
  const fs::path path = ResolveInFolder(wanted.parent_path(), wanted.filename().string());
  std::array<bool, 4> iterated{};
  // The error_code overload gives false instead of throwing, so a path that cannot be examined is
  // treated like a missing file, without a message.
  if (std::error_code error; !fs::is_regular_file(path, error)) {
    ResetItParams(settings);
  } else {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    const std::optional<ItParamsRead> read =
        bytes ? ReadItParamsBytes(*bytes, settings) : std::nullopt;
    if (read) {
      iterated = read->scatterer_iterated;
    } else {
      // The failed read left the previous scenario's settings in place, so they are cleared here.
      // The flags in iterated are still false and clear the boxes below.
      ResetItParams(settings);
      platform::ShowMessageBox("Iteration parameters file " + path.filename().string() +
                                   " is damaged; iteration settings reset",
                               "");
    }
  }
  ShowRanges(settings);
  for (int k = 0; k < 4; ++k)
    SetIterateBox(k, iterated[static_cast<std::size_t>(k)]);
}

} // namespace tessaly
