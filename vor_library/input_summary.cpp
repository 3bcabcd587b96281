/*
 * Turns the parameters held by a VorModel into a labelled text of aligned columns and stores it
 * beside the input file. write_input_summary opens the file and hands it to
 * write_input_summary_text, which writes the site, then the segments, then the scatterers, one
 * block each. A stop request is polled between blocks and travels back as false, upon which the
 * unfinished file is deleted. The model is only read, so the text has no effect on the
 * computation.
 */
#include "input_summary.h"

#include <string>

#include "name_tables.h"

namespace orvest {
namespace {

// Every labelled line starts with five blanks ("%5s" of one blank); pairs are separated by
// six ("%6s").
void pair_line(TextFile& out, const char* format, const char* left_label, double left_value,
               const char* right_label, double right_value) {
  out.print(format, " ", left_label, left_value, " ", right_label, right_value);
}

// The digits in a format's name are the decimals of its left and right value. With 2f1f, 113 and
// 12 print as 113.00 and 12.0, each right-aligned in nine places. Labels are padded to 22
// characters so that the equals signs line up; a longer label would push its value out of the
// column.
constexpr const char* kPair2f1f = "%5s%-22s=%9.2f%6s%-22s=%9.1f\n";
constexpr const char* kPair1f1f = "%5s%-22s=%9.1f%6s%-22s=%9.1f\n";
constexpr const char* kPair1f2f = "%5s%-22s=%9.1f%6s%-22s=%9.2f\n";
constexpr const char* kPair1f3f = "%5s%-22s=%9.1f%6s%-22s=%9.3f\n";
constexpr const char* kPair2f2f = "%5s%-22s=%9.2f%6s%-22s=%9.2f\n";
constexpr const char* kPair2f3f = "%5s%-22s=%9.2f%6s%-22s=%9.3f\n";

void write_site(TextFile& out, const VorModel& model) {
  const SiteParameters& site = model.site_parameters();
  out.print(" VOR Model Input Parameters -- Input File: %s\n", model.input_file_name().c_str());
  out.write("\n VOR Parameters\n");
  // The name tables return a string_view, but %s needs zero-terminated text. The temporary string
  // supplies it and lives until the print call has ended.
  out.print("%5s%-s\n", " ", std::string(vor_type_name(site.vor_type)).c_str());
  pair_line(out, kPair2f1f, "Frequency (MHz)", site.frequency_mhz, "CP Radius (Ft)",
            site.counterpoise_radius_ft);
  pair_line(out, kPair2f1f, "Antenna Height (Ft)", site.antenna_height_ft, "CP Height (Ft)",
            site.counterpoise_height_ft);
  pair_line(out, kPair1f1f, "Offset North (Ft)", site.position_north_ft, "Offset East (Ft)",
            site.position_east_ft);
  // The ground type is a name and not a number, so this line cannot go through pair_line.
  out.print("%5s%-22s=%9.1f%6s%-10s%-s\n", " ", "Ground Elevation (Ft)", site.ground_elevation_ft,
            " ", "Ground is", std::string(ground_name(model.ground_type())).c_str());
}

// Prints just the values that define the segment's type. The width in %1d is a minimum, so segment
// 12 still shows both digits.
void write_segment(TextFile& out, int number, const SegmentRecord& segment) {
  switch (segment.type) {
  // An orbit keeps one range and one altitude, so the start values stand for the whole segment and
  // the end values of both are left out.
  case SEGMENT_ORBITAL:
    out.print(" Segment %1d:  Orbital\n", number);
    pair_line(out, kPair2f1f, "Base Range (NMi)", segment.start_dme_nmi, "Radial Start (Deg)",
              segment.start_radial_deg);
    pair_line(out, kPair1f1f, "Altitude (Ft MSL)", segment.start_altitude_ft, "Radial End (Deg)",
              segment.end_radial_deg);
    out.print("%5s%-22s=%9.3f\n", " ", "Radial Step (Deg)", segment.step);
    break;
  // A radial segment keeps one bearing, so only the start radial is shown, while range and
  // altitude have a start and an end.
  case SEGMENT_RADIAL:
    out.print(" Segment %1d:  Radial\n", number);
    pair_line(out, kPair1f2f, "Base Radial (Deg)", segment.start_radial_deg, "Range Start (NMi)",
              segment.start_dme_nmi);
    pair_line(out, kPair1f2f, "Start Alt (Ft MSL)", segment.start_altitude_ft, "Range End (NMi)",
              segment.end_dme_nmi);
    pair_line(out, kPair1f3f, "End Alt (Ft MSL)", segment.end_altitude_ft, "Range Step (NMi)",
              segment.step);
    break;
  // Any type other than orbital and radial is printed as RNAV, with both ends given in full.
  default:
    out.print(" Segment %1d:  RNAV\n", number);
    pair_line(out, kPair1f2f, "Start Radial (Deg)", segment.start_radial_deg, "Range Start (NMi)",
              segment.start_dme_nmi);
    pair_line(out, kPair1f2f, "End Radial (Deg)", segment.end_radial_deg, "Range End (NMi)",
              segment.end_dme_nmi);
    pair_line(out, kPair1f3f, "Start Alt (Ft MSL)", segment.start_altitude_ft, "Range Step (NMi)",
              segment.step);
    out.print("%5s%-22s=%9.1f\n", " ", "End Alt (Ft MSL)", segment.end_altitude_ft);
    break;
  }
  out.write("\n");
}

// Ends the current line in both cases, which lets it stand alone after a wire or complete the
// material line of another scatterer.
void write_ground_plane(TextFile& out, const ScattererRecord& scatterer) {
  out.print(scatterer.ground_plane ? "%5sGround Plane Present\n"
                                   : "%5sGround Plane Not Considered\n",
            " ");
}

// The record's shared fields change meaning with the kind: length_or_diameter_ft is a wire's
// length but a cylinder's diameter, and height_or_diameter_ft is a wire's diameter but a height
// otherwise. The labels here must follow that. Wires get no material line, and only cylinders show
// their sector.
void write_scatterer(TextFile& out, int number, const ScattererRecord& scatterer) {
  out.print(" Scatterer %1d:  %s\n", number, std::string(scatterer_kind_name(scatterer)).c_str());
  pair_line(out, kPair1f2f, "Range (Ft)", scatterer.range_ft, "Azimuth (Deg)",
            scatterer.azimuth_deg);
  if (scatterer.kind == SCATTERER_WIRE) {
    pair_line(out, kPair1f2f, "Ground Elevation (Ft)", scatterer.ground_elevation_ft,
              "Wire Height (Ft)", scatterer.base_height_ft);
    pair_line(out, kPair2f3f, "Length (Ft)", scatterer.length_or_diameter_ft, "Diameter (Ft)",
              scatterer.height_or_diameter_ft);
    pair_line(out, kPair2f2f, "Rotation (Deg)", scatterer.rotation_deg, "Tilt (Deg)",
              scatterer.tilt_deg);
    write_ground_plane(out, scatterer);
  } else {
    pair_line(out, kPair1f1f, "Ground Elevation (Ft)", scatterer.ground_elevation_ft,
              "Base Height (Ft)", scatterer.base_height_ft);
    if (scatterer.kind == SCATTERER_CYLINDER) {
      pair_line(out, kPair1f1f, "Diameter (Ft)", scatterer.length_or_diameter_ft, "Height (Ft)",
                scatterer.height_or_diameter_ft);
      pair_line(out, kPair1f1f, "Start Sector (Deg)", scatterer.sector_start_deg,
                "End Sector (Deg)", scatterer.sector_end_deg);
    } else {
      pair_line(out, kPair1f1f, "Length (Ft)", scatterer.length_or_diameter_ft, "Height (Ft)",
                scatterer.height_or_diameter_ft);
    }
    pair_line(out, kPair2f2f, "Rotation (Deg)", scatterer.rotation_deg, "Tilt (Deg)",
              scatterer.tilt_deg);
    // No line end: the ground-plane text completes the material's line.
    out.print("%5s%-12s%-21s", " ", "Material is",
              std::string(material_name(scatterer.material_index)).c_str());
    write_ground_plane(out, scatterer);
  }
  out.write("\n");
}

} // namespace

// The folder text is joined to the name as it is, so it must bring its own separator. An input
// case.dat gives case.TXT, and a name a.b.dat gives a.b.TXT, as the last dot counts.
std::filesystem::path input_summary_path(const VorModel& model) {
  std::string path = model.folder() + model.input_file_name();
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos)
    path += ".TXT";
  else
    path.replace(dot, std::string::npos, ".TXT");
  return path;
}

bool write_input_summary_text(const VorModel& model, TextFile& summary,
                              const std::atomic<bool>* stop_requested) {
  // Without a flag the text is always completed. Relaxed order is enough because no other data is
  // read on the strength of the flag.
  const auto stopped = [stop_requested] {
    return stop_requested != nullptr && stop_requested->load(std::memory_order_relaxed);
  };
  write_site(summary, model);
  summary.write("\n Flight Path\n");
  for (int index = 0; index < model.segment_count(); ++index) {
    if (stopped())
      return false;
    write_segment(summary, index + 1, model.segment(index));
  }
  // Without scatterers the heading is left out as well.
  if (model.scatterer_count() > 0) {
    summary.write(" Scatterers\n");
    for (int index = 0; index < model.scatterer_count(); ++index) {
      if (stopped())
        return false;
      write_scatterer(summary, index + 1, model.scatterer(index));
    }
  }
  return true;
}

SummaryOutcome write_input_summary(const VorModel& model, const std::atomic<bool>* stop_requested) {
  const std::filesystem::path path = input_summary_path(model);
  TextFile summary;
  if (!summary.create(path))
    return SummaryOutcome::Failed;
  if (!write_input_summary_text(model, summary, stop_requested)) {
    // The file is closed before it is removed, since some platforms refuse to delete an open file.
    summary.close();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing; the outcome is Stopped either
    // way.
    std::filesystem::remove(path, ignored);
    return SummaryOutcome::Stopped;
  }
  // The single prints are not checked, so the result of close() alone decides between Written and
  // Failed.
  return summary.close() ? SummaryOutcome::Written : SummaryOutcome::Failed;
}

} // namespace orvest
