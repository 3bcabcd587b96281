/*
 * Interprets the converter's text output, in which a record type at the start of a line says what
 * the line holds. Two functions derive a run type from query output; ReadConversionOutput feeds
 * the lines of a full conversion to a ConversionReader until it says stop, then collects the
 * result. Header records give the field positions that later data records are read with, so order
 * matters: HH before HD, HD and IU before ID, FH before FU before FD. Bad input is reported
 * through the result's invalid flag and reason.
 */
#include "plots/recording_conversion.h"

#include <algorithm>

#include <optional>

#include "plots/recording_fields.h"

namespace tessaly {

// The first HD line decides, read at the position found in the HH line before it. An HD line
// without that header, a header without InspMode or an unlisted word gives kInspectionUnknown.
uint8_t RunTypeFromModeQuery(const std::vector<std::string>& lines) {
  int mode_field = 0;
  for (const std::string& line : lines) {
    const std::string type = RecordType(line);
    if (type == "HH") {
      mode_field = FindField("InspMode", line);
      if (mode_field == 0)
        return kInspectionUnknown;
    } else if (type == "HD") {
      if (mode_field == 0)
        return kInspectionUnknown;
      const std::string word = RecordField(line, mode_field);
      if (word == "ILS1")
        return kInspectionIls1;
      if (word == "ILS2")
        return kInspectionIls2;
      if (word == "ILS3")
        return kInspectionIls3;
      return word == "VT" ? kInspectionModeVor : kInspectionUnknown;
    }
  }
  return kInspectionUnknown;
}

// Works like the mode query with IH and ID lines, the first ID line deciding. Test type 2 is
// turned away; a test type that is not a number does not equal 2.0 and goes on to the path check.
uint8_t RunTypeFromTypeQuery(const std::vector<std::string>& lines) {
  int test_field = 0, path_field = 0;
  for (const std::string& line : lines) {
    const std::string type = RecordType(line);
    if (type == "IH") {
      test_field = FindField("Inspection Test Type", line);
      path_field = FindField("Path Type", line);
      if (test_field == 0 || path_field == 0)
        return kInspectionUnknown;
    } else if (type == "ID") {
      if (test_field == 0)
        return kInspectionUnknown;
      if (ReadPointNumber(RecordField(line, test_field)) == 2.0)
        return kInspectionUnknown;
      const std::string path = RecordField(line, path_field);
      if (path == "1" || path == "2")
        return kInspectionVorRadial;
      return path == "3" || path == "4" ? kInspectionVorOrbit : kInspectionUnknown;
    }
  }
  return kInspectionUnknown;
}

namespace {

// A field as a number, nothing when it is empty or not numeric.
std::optional<float> NumericField(const std::string& line, int index) {
  // Position 0 is what FindField's callers here take as "not found", so a missing column reads as
  // an empty field.
  if (index <= 0)
    return std::nullopt;
  const auto value = ReadPointNumber(RecordField(line, index));
  return value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt;
}

// Holds what one pass over the output has learnt so far: field positions, factors, the last X and
// the growing result. It keeps a reference to the request, which must outlive it. Use it for one
// pass: Take for the lines in order, then Finish once, as that moves the result out.
class ConversionReader {
public:
  ConversionReader(const ConversionRequest& request, std::size_t line_count)
      : line_count_(line_count), request_(request),
        columns_(InspectionDataColumns(request.run_type, request.navaid_type)),
        sign_(InspectionYSign(request.run_type, request.bytOtherNoFlip)),
        ils3_(request.run_type == kInspectionIls3) {}

  // False when the reading ends here.
  bool Take(const std::string& line) {
    const std::string type = RecordType(line);
    if (type == "HH")
      return Header(line);
    if (type == "HD")
      return Counts(line);
    if (type == "IU")
      return Units(line);
    if (type == "ID")
      return Point(line);
    if (ils3_ && type == "FH")
      return DistanceHeader(line);
    if (ils3_ && type == "FU")
      DistanceUnits(line);
    else if (ils3_ && type == "FD")
      Distances(line);
    // Record types not handled above are passed over, among them the F records when the run is not
    // ILS III.
    return true;
  }

  ConversionResult Finish() {
    // Catches output that ended before a usable HD line. An earlier failure keeps its own reason.
    if (!result_.invalid && result_.declared_points == 0)
      Invalid("The Orlix conversion holds no point count (IdatCount).");
    return std::move(result_);
  }

private:
  bool Invalid(std::string reason) {
    result_.invalid = true;
    result_.reason = std::move(reason);
    return false;
  }

  bool Header(const std::string& line) {
    count_field_ = FindField("IdatCount", line);
    return count_field_ != 0 || Invalid("The Orlix conversion holds no point count (IdatCount).");
  }

  bool Counts(const std::string& line) {
    // The converter writes one count line. A second one would empty the points read so far
    // and count fewer than them; it is passed over.
    if (result_.declared_points != 0)
      return true;
    const auto count = NumericField(line, count_field_);
    // The upper limit keeps the cast to int32_t in range. An HD line that comes before its HH line
    // ends here too, because count_field_ is still 0.
    if (!count || *count == 0 || *count < 0 || *count > 2e9f)
      return Invalid("The Orlix conversion's point count (IdatCount) is empty or zero.");
    result_.declared_points = static_cast<int32_t>(*count);
    if (!request_.info_only) {
      // No more points than the output has lines: a count of two billion in a short file
      // must not take gigabytes.
      const std::size_t room =
          std::min(static_cast<std::size_t>(result_.declared_points), line_count_) + 1;
      result_.x.assign(room, 0.0f);
      result_.y.assign(room, 0.0f);
    }
    return true;
  }

  bool Units(const std::string& line) {
    result_.unit_name = RecordField(line, columns_.x);
    result_.unit_factor = DistanceUnitFactor(result_.unit_name, request_.bytXUnits);
    return result_.unit_factor != kUnknownUnitFactor ||
           Invalid("The Orlix distance unit \"" + result_.unit_name + "\" is not known.");
  }

  bool Point(const std::string& line) {
    if (request_.info_only || collection_ended_)
      return true;
    const auto x_read = NumericField(line, columns_.x), y_read = NumericField(line, columns_.y);
    // A row with an empty or non-numeric X or Y is skipped without using up one of the declared
    // points.
    if (!x_read || !y_read)
      return true;
    int32_t& count = result_.points;
    // More points than declared end the whole reading; the count is put back first so that it
    // matches what was stored. This also stops a point that comes before any count, and Finish
    // then marks the result invalid.
    if (++count > result_.declared_points) {
      count = result_.declared_points;
      return false;
    }
    float x = *x_read;
    // Mirrors the angle: 350 becomes 10.
    if (request_.run_type == kInspectionIls1)
      x = 360 - x;
    if (request_.run_type == kInspectionVorOrbit) {
      // Turns the angle by half a circle and wraps it below 360: 200 becomes 380 and then 20,
      // while 100 becomes 280.
      x += 180;
      if (x >= 360)
        x -= 360;
    }
    x = result_.unit_factor * x;
    // An ILS III recording runs towards the threshold; a jump back out marks the end of
    // the approach, and what follows is not part of it.
    if (ils3_ && x - previous_x_ > 0.25f) {
      --count;
      collection_ended_ = true;
      return true;
    }
    result_.x[count] = x;
    result_.y[count] = sign_ * *y_read;
    previous_x_ = x;
    return true;
  }

  bool DistanceHeader(const std::string& line) {
    gs_to_loc_field_ = FindField("GSA -> LCA Distance", line);
    th_to_gs_field_ = FindField("Threshold -> GSA Distance", line);
    // Both distances are needed for the sum in Distances. If either column is missing they are
    // cleared and reading stops, but the points gathered so far remain valid.
    if (gs_to_loc_field_ != 0 && th_to_gs_field_ != 0)
      return true;
    result_.th_to_gs = result_.gs_to_loc = result_.th_to_loc = 0;
    return false;
  }

  void DistanceUnits(const std::string& line) {
    const auto factor = [&](int field, float& into) {
      const std::string unit = RecordField(line, field);
      // With no unit given the factor stays at its initial 0, which makes the distance come out as
      // 0. A unit that is given but not known counts as factor 1, unlike the X unit in Units,
      // where it makes the result invalid.
      if (field == 0 || unit.empty())
        return;
      into = DistanceUnitFactor(unit, request_.bytXUnits);
      if (into == kUnknownUnitFactor)
        into = 1;
    };
    factor(gs_to_loc_field_, gs_to_loc_factor_);
    factor(th_to_gs_field_, th_to_gs_factor_);
  }

  void Distances(const std::string& line) {
    const auto distance = [&](int field, float factor) {
      return NumericField(line, field).value_or(0.0f) * factor;
    };
    result_.gs_to_loc = distance(gs_to_loc_field_, gs_to_loc_factor_);
    result_.th_to_gs = distance(th_to_gs_field_, th_to_gs_factor_);
    // The total is given only when both parts are there, so 0 means not known: 0.8 and 0 give 0,
    // not 0.8.
    result_.th_to_loc = result_.gs_to_loc != 0 && result_.th_to_gs != 0
                            ? result_.gs_to_loc + result_.th_to_gs
                            : 0.0f;
  }

  const std::size_t line_count_;
  const ConversionRequest& request_;
  const InspectionColumns columns_;
  const float sign_;
  const bool ils3_;
  ConversionResult result_;
  int count_field_ = 0;
  bool collection_ended_ = false;
  // Starts far above real positions so that the first point of an ILS III run cannot look like a
  // jump back out.
  float previous_x_ = 999999;
  int gs_to_loc_field_ = 0, th_to_gs_field_ = 0;
  float gs_to_loc_factor_ = 0, th_to_gs_factor_ = 0;
};

} // namespace

ConversionResult ReadConversionOutput(const std::vector<std::string>& lines,
                                      const ConversionRequest& request) {
  ConversionReader reader(request, lines.size());
  // Stopping early is not in itself a failure: surplus points and missing distance columns stop
  // the loop too. Callers must look at the invalid flag.
  for (const std::string& line : lines)
    if (!reader.Take(line))
      break;
  return reader.Finish();
}

} // namespace tessaly
