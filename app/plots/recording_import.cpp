/*
 * Brings a recording into the Other trace of the plot, either from the cache beside it or by
 * running the outside converter. LoadOtherTrace checks the files and picks the road. The
 * conversion road asks the converter for the run type, converts, adjusts the points and writes the
 * cache that later loads can use. Both roads put run type, count and distances into the plot
 * settings and the points into the model. The return value is 1 only when points were kept.
 * Converter runs, messages and the progress display go through `seams_`.
 */
#include "plots/recording_import.h"

#include <filesystem>
#include <fstream>

#include "common/file_resolver.h"
#include "common/text_lines.h"
#include "plots/recording_cache.h"
#include "plots/recording_conversion.h"
#include "plots/recording_fields.h"
#include "plots/trace_combination.h"

namespace tessaly {

namespace {

// The slot in udtTraces whose Y values pair with sngOtherXData; the two vectors are replaced
// together so that their indexes keep matching.
constexpr uint8_t kOtherSlot = 5;

bool IsFile(const std::string& path) {
  std::error_code error;
  // With an error code the check answers false instead of throwing when the path cannot be
  // examined.
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void RemoveIfPresent(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
}

std::string FirstLine(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string line;
  std::getline(file, line);
  // The file is read as binary, so a carriage return before the line feed is still there and is
  // cut off here.
  if (const auto end = line.find('\r'); end != std::string::npos)
    line.resize(end);
  return line;
}

std::string SelectionScriptPath(const SharedState& state, const std::string& script) {
  return ResolveCaseInsensitive(state.strAppPath + "/LFCU_Sel/" + script).string();
}

void ClearOtherPoints(PlotTraceModel& model) {
  // Two elements, because points start at index 1: element 1 stays readable while the count is 0.
  model.sngOtherXData.assign(2, 0.0f);
  model.udtTraces[kOtherSlot].sngYData.assign(2, 0.0f);
  model.lngOtherPlotPoints = 0;
}

void KeepOtherPoints(PlotTraceModel& model, std::vector<float> x, std::vector<float> y,
                     int32_t points) {
  model.sngOtherXData = std::move(x);
  model.udtTraces[kOtherSlot].sngYData = std::move(y);
  model.lngOtherPlotPoints = points;
}

std::string ConverterFailureReason(int32_t code) {
  return code == -1 ? "The Orlix converter could not be started."
                    : "The Orlix converter failed (exit code " + std::to_string(code) + ").";
}

bool Mismatch(const SharedState& state, uint8_t run_type) {
  return InspectionRunTypeMismatch(run_type, state.udtScenario.NavaidType,
                                   state.udtRunSettings.bytRunType,
                                   state.udtPlotSettings.bytVorFlightType);
}

} // namespace

std::string InspectionImport::QueryOutputPath(const SharedState& state) {
  return ResolveCaseInsensitive(state.strAppPath + "/scratch/test.csv").string();
}

std::vector<std::string> InspectionImport::QueryArguments(const SharedState& state,
                                                          const std::string& script) {
  // The arguments go by position: recording, output file, script, then the switch.
  return {state.udtPlotSettings.strOtherFile, QueryOutputPath(state),
          SelectionScriptPath(state, script), "/instonly"};
}

std::vector<std::string> InspectionImport::ConversionArguments(const SharedState& state,
                                                               uint8_t run_type) {
  const std::string& recording = state.udtPlotSettings.strOtherFile;
  std::vector<std::string> arguments = {recording, ConversionOutputPath(recording)};
  // An unknown run type has no script, and the converter then gets only the two paths. An
  // info-only load can come here that way, since it skips the mismatch check.
  if (const std::string script = SelectionScriptName(run_type); !script.empty())
    arguments.push_back(SelectionScriptPath(state, script));
  return arguments;
}

std::vector<std::string> InspectionImport::RunQuery(const SharedState& state,
                                                    const std::string& script) {
  const std::string output = QueryOutputPath(state);
  // Both queries write to the same file, so an old answer must go first or it could be read as the
  // new one.
  RemoveIfPresent(output);
  const int32_t code = seams_.run_converter(state.strConverterExe, QueryArguments(state, script));
  if (code != 0) {
    query_failure_ = ConverterFailureReason(code);
    return {};
  }
  auto lines = ReadTextLines(output);
  if (!lines)
    query_failure_ = "The Orlix converter wrote no answer to its query.";
  return lines.value_or(std::vector<std::string>{});
}

uint8_t InspectionImport::GetInspectionMode(const SharedState& state) {
  // Cleared on each call, so that a reason found afterwards belongs to this load.
  query_failure_.clear();
  if (state.udtPlotSettings.strOtherFile.empty())
    return kInspectionUnknown;
  const uint8_t mode = RunTypeFromModeQuery(RunQuery(state, "Inspectionmode.sel"));
  // Only a VOR recording needs the second converter run; an ILS or unknown answer is already
  // final.
  if (mode != kInspectionModeVor)
    return mode;
  return RunTypeFromTypeQuery(RunQuery(state, "GetType.sel"));
}

// Returns 0 in both cases so that callers can return its result directly. An info-only load fails
// without a message.
int16_t InspectionImport::Fail(const std::string& reason, bool info_only) {
  if (info_only)
    return 0;
  seams_.leave_message({reason, "", ""}, true);
  return 0;
}

int16_t InspectionImport::LoadOtherTrace(SharedState& state, PlotTraceModel& model,
                                         uint8_t bytJustGetInfo) {
  PlotSettings& settings = state.udtPlotSettings;
  // Reset before the first check, so an early return does not leave the figures of the previous
  // recording.
  settings.bytOtherRunType = 0;
  settings.lngOtherPoints = 0;
  settings.sngOtherThToGs = settings.sngOtherGsToLoc = settings.sngOtherThToLoc = 0;
  const std::string& other = settings.strOtherFile;
  if (other.empty() || !IsFile(state.strConverterExe) || !IsFile(other))
    return 0;
  // A cache is text and carries no signature, so only a recording is tested for it.
  if (!IsInspectionCacheName(other) && !HasRecordingSignature(FirstLine(other)))
    return 0;

  const bool info_only = bytJustGetInfo != 0;
  const std::string cache_path = IsInspectionCacheName(other) ? other : InspectionCachePath(other);
  // Cached points are in the X unit of their conversion. If this object last converted in meters
  // (1) and the axis is now in nautical miles (2), the cache is passed over and the recording
  // converted again. A cache chosen directly has no recording to go back to.
  const bool converted_in_other_unit = !IsInspectionCacheName(other) && converted_x_units_ &&
                                       *converted_x_units_ != settings.bytXUnits;
  if ((IsFile(cache_path) || IsInspectionCacheName(other)) && settings.bytOtherReload == 0 &&
      !converted_in_other_unit)
    return CacheRoad(state, model, cache_path, info_only);
  return ConversionRoad(state, model, info_only);
}

int16_t InspectionImport::CacheRoad(SharedState& state, PlotTraceModel& model,
                                    const std::string& cache_path, bool info_only) {
  PlotSettings& settings = state.udtPlotSettings;
  const auto lines = ReadTextLines(cache_path);
  auto cache = lines ? ReadInspectionCacheHeader(*lines, settings.dblXUnitFactor) : std::nullopt;
  if (!cache)
    return Fail("The Orlix trace cache " + cache_path + " cannot be read.", info_only);
  if (cache->has_distances) {
    settings.sngOtherThToGs = cache->th_to_gs;
    settings.sngOtherGsToLoc = cache->gs_to_loc;
    settings.sngOtherThToLoc = cache->th_to_loc;
    settings.bytOtherRefThreshold = cache->ref_threshold;
  }
  // Set before the info-only return, because these figures are what such a call asks for.
  settings.bytOtherRunType = cache->run_type;
  settings.lngOtherPoints = cache->declared_points;
  if (info_only)
    return 0;
  if (Mismatch(state, cache->run_type)) {
    ClearOtherPoints(model);
    // A count of -1 marks a recording that does not suit the scenario, on the conversion road as
    // well.
    settings.lngOtherPoints = -1;
    seams_.leave_message(RunTypeMismatchLines(cache->run_type), false);
    return 0;
  }
  if (!IsCachedUnitKnown(cache->unit_name)) {
    ClearOtherPoints(model);
    return 0;
  }
  // The points are read last, after the run type and unit have passed, so a cache that will be
  // refused costs only its header.
  if (!ReadInspectionCachePoints(*lines, *cache)) {
    ClearOtherPoints(model);
    return Fail("The Orlix trace cache " + cache_path + " holds a point that is not a number.",
                false);
  }
  if (cache->points == 0) {
    ClearOtherPoints(model);
    return 0;
  }
  KeepOtherPoints(model, std::move(cache->x), std::move(cache->y), cache->points);
  return 1;
}

int16_t InspectionImport::ConversionRoad(SharedState& state, PlotTraceModel& model,
                                         bool info_only) {
  PlotSettings& settings = state.udtPlotSettings;
  if (!info_only)
    seams_.show_progress();
  // Has to come before the conversion, because the run type chooses the selection script and later
  // the columns.
  settings.bytOtherRunType = GetInspectionMode(state);
  if (!info_only && Mismatch(state, settings.bytOtherRunType)) {
    ClearOtherPoints(model);
    settings.lngOtherPoints = -1;
    // A failed query also ends as an unknown run type, so the converter's own failure is reported
    // in place of the mismatch it causes.
    if (!query_failure_.empty())
      return Fail(query_failure_, false);
    seams_.leave_message(RunTypeMismatchLines(settings.bytOtherRunType), true);
    return 0;
  }

  const std::string output = ConversionOutputPath(settings.strOtherFile);
  // As with the queries, an output left by an earlier run must not pass for this one.
  RemoveIfPresent(output);
  const int32_t code = seams_.run_converter(state.strConverterExe,
                                            ConversionArguments(state, settings.bytOtherRunType));
  if (code != 0)
    return Fail(ConverterFailureReason(code), info_only);
  const auto lines = ReadTextLines(output);
  if (!lines)
    return Fail("The Orlix converter wrote no output file " + output + ".", info_only);

  ConversionRequest request;
  request.run_type = settings.bytOtherRunType;
  request.navaid_type = state.udtScenario.NavaidType;
  request.bytXUnits = settings.bytXUnits;
  request.bytOtherNoFlip = settings.bytOtherNoFlip;
  request.info_only = info_only;
  ConversionResult result = ReadConversionOutput(*lines, request);
  if (result.declared_points != 0)
    settings.lngOtherPoints = result.declared_points;
  settings.sngOtherThToGs = result.th_to_gs;
  settings.sngOtherGsToLoc = result.gs_to_loc;
  settings.sngOtherThToLoc = result.th_to_loc;
  // Count and distances are already in the settings, so the output file has served its purpose.
  if (info_only) {
    RemoveIfPresent(output);
    return 0;
  }
  if (result.invalid) {
    ClearOtherPoints(model);
    return Fail(result.reason, false);
  }

  const int32_t points = result.points;
  // The vectors may have room for more points than were read. Cutting them to points + 1 keeps the
  // unused tail out of the sort and the cache: with three declared and one read, two elements
  // remain.
  result.x.resize(static_cast<std::size_t>(points) + 1);
  result.y.resize(static_cast<std::size_t>(points) + 1);
  const uint8_t run_type = settings.bytOtherRunType;
  if (settings.bytOtherSort == 1 && run_type != kInspectionIls3) {
    if (run_type == kInspectionIls1)
      WrapAngles180(result.x, points);
    HeapSortPairs(result.x, result.y);
  }
  // The recording measures ILS III distances from the threshold; the plot of a localizer
  // measures them from its antenna.
  if (!IsInspectionCacheName(settings.strOtherFile) && state.udtScenario.NavaidType == 0 &&
      run_type == kInspectionIls3 && settings.bytOtherRefThreshold * settings.sngOtherThToLoc != 0)
    for (int32_t k = 1; k <= points; ++k)
      result.x[k] += settings.sngOtherThToLoc;

  // Filled after sorting and shifting, so the cache road can use the points as they are.
  InspectionCache cache;
  cache.run_type = run_type;
  cache.declared_points = result.declared_points;
  cache.unit_name = result.unit_name;
  cache.th_to_gs = settings.sngOtherThToGs;
  cache.gs_to_loc = settings.sngOtherGsToLoc;
  cache.th_to_loc = settings.sngOtherThToLoc;
  cache.ref_threshold = settings.bytOtherRefThreshold;
  cache.x = std::move(result.x);
  cache.y = std::move(result.y);
  cache.points = points;
  const std::string cache_path = InspectionCachePath(settings.strOtherFile);
  // The factor turns the distances back into the recording's unit, the one named beside them in
  // the cache.
  if (const std::string error = WriteInspectionCache(cache_path, cache, result.unit_factor);
      !error.empty()) {
    ClearOtherPoints(model);
    return Fail("The Orlix trace cache " + cache_path + " cannot be written: " + error, false);
  }
  KeepOtherPoints(model, std::move(cache.x), std::move(cache.y), points);
  // The reload request is dropped and the unit remembered only after the cache is written, so a
  // failed conversion is tried again on the next load.
  settings.bytOtherReload = 0;
  converted_x_units_ = settings.bytXUnits;
  // Reached on success only; the failing exits after show_progress end in leave_message instead.
  seams_.hide_progress();
  return 1;
}

} // namespace tessaly
