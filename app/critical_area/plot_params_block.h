// The block a critical-area table carries after its rows: the four plot titles, the state of
// "Edit Titles" and the fourteen lines of the model-parameter box, so that a table reopened
// later shows the titles and hand-entered labels it was reported with.
#pragma once

#include <string>
#include <vector>

#include "common/records_settings.h"

namespace tessaly {

// The table's lines with the block of `plot` placed after its first "END" line (any case of
// the first three letters); "END" is added when there is none. An older block there is
// replaced; rows that follow it (an appended table) are kept.
std::vector<std::string> TableWithParamsBlock(const std::vector<std::string>& table,
                                              const PlotSettings& plot, int editTitles,
                                              const std::string& strDelimiter);

// Rewrites the table at strCRTFile with the block, keeping the old table as folder/base.bak.
// On any failure the table on disk stays as it was; the result is then false and errorText
// says why.
bool AddCAParamsToCASFile(const std::string& strCRTFile, const PlotSettings& plot, int editTitles,
                          const std::string& strDelimiter, std::string& errorText);

// Restores the titles, the "Edit Titles" state and the lines marked in bytCritManLabel from
// the table's block. 1 when the table has a line after its "END", else 0; a block cut short
// keeps what was read before its end.
int ReadCAParamsBlock(const std::vector<std::string>& table, PlotSettings& plot, int& editTitles);
int ReadCAParamsFromCASFile(const std::string& strCRTFile, PlotSettings& plot, int& editTitles);

} // namespace tessaly
