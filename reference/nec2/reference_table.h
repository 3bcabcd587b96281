// The reduced NEC-2 reference tables (tables/<case>.txt, written by make_reference.py)
// and the agreement figures the libraries' tests compare them with. Header only and
// standard C++ only, so that the tests of either library read the same tables the same
// way without the libraries sharing code.
#pragma once

#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace nec2_reference {

struct Observer {
  double x_m = 0.0, y_m = 0.0, z_m = 0.0;
  // Scatterer cases: S/D of H_z, in the exp(+jkR) form of the libraries.
  std::complex<double> scattered_over_direct;
  bool specular = false;
  // Ground cases: the field over the ground against the free-space field, dB.
  double ground_factor_db = 0.0;
};

struct Table {
  std::map<std::string, std::string> parameters;
  std::vector<Observer> observers;

  const std::string& text(const std::string& key) const {
    const auto found = parameters.find(key);
    if (found == parameters.end())
      throw std::runtime_error("the reference table has no " + key);
    return found->second;
  }
  double number(const std::string& key) const { return std::stod(text(key)); }
};

// The table of `case_name`, found through SAROVAN_SOURCE_ROOT (set by the test registration).
inline Table read_table(const std::string& case_name) {
  const char* root = std::getenv("SAROVAN_SOURCE_ROOT");
  if (root == nullptr)
    throw std::runtime_error("SAROVAN_SOURCE_ROOT is not set; run the test through ctest");
  const std::string path = std::string(root) + "/reference/nec2/tables/" + case_name + ".txt";
  std::ifstream in(path);
  if (!in)
    throw std::runtime_error("cannot read " + path + "; run reference/nec2/make_reference.py");
  Table table;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#')
      continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key != "point") {
      std::string value;
      std::getline(words >> std::ws, value);
      table.parameters[key] = value;
      continue;
    }
    Observer observer;
    words >> observer.x_m >> observer.y_m >> observer.z_m;
    if (table.text("kind") == "tworay") {
      words >> observer.ground_factor_db;
    } else {
      double re = 0.0, im = 0.0;
      int specular = 0;
      words >> re >> im >> specular;
      observer.scattered_over_direct = {re, im};
      observer.specular = specular != 0;
    }
    if (!words)
      throw std::runtime_error("unreadable point line in " + path + ": " + line);
    table.observers.push_back(observer);
  }
  return table;
}

// Mean differences library - reference over the observers flagged specular: magnitude in
// dB, phase in degrees (the argument of the mean of the unit phase differences).
struct Agreement {
  double mean_db = 0.0;
  double mean_phase_deg = 0.0;
  int points = 0;
};

inline Agreement agreement(const Table& table,
                           const std::vector<std::complex<double>>& library_ratio) {
  Agreement result;
  std::complex<double> phase_sum;
  double db_sum = 0.0;
  for (std::size_t i = 0; i < table.observers.size(); ++i) {
    const Observer& observer = table.observers[i];
    if (!observer.specular)
      continue;
    const std::complex<double> quotient = library_ratio[i] / observer.scattered_over_direct;
    db_sum += 20.0 * std::log10(std::abs(quotient));
    phase_sum += quotient / std::abs(quotient);
    ++result.points;
  }
  if (result.points > 0) {
    result.mean_db = db_sum / result.points;
    result.mean_phase_deg = std::arg(phase_sum) * 180.0 / 3.141592653589793;
  }
  return result;
}

// Pearson correlation of two equally long series.
inline double correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const double n = static_cast<double>(a.size());
  double mean_a = 0.0, mean_b = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    mean_a += a[i] / n;
    mean_b += b[i] / n;
  }
  double ab = 0.0, aa = 0.0, bb = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - mean_a) * (b[i] - mean_b);
    aa += (a[i] - mean_a) * (a[i] - mean_a);
    bb += (b[i] - mean_b) * (b[i] - mean_b);
  }
  return ab / std::sqrt(aa * bb);
}

// The bearing error (degrees) of a conventional VOR that one scattered wave S/D = `ratio`
// causes when it left the station at `departure_azimuth_rad` and the observer is at
// `observer_azimuth_rad`: tan e = g sin d / (1 + g cos d), g the in-phase part of S/D.
inline double single_scatterer_bearing_error_deg(std::complex<double> ratio,
                                                 double observer_azimuth_rad,
                                                 double departure_azimuth_rad) {
  const double g = ratio.real();
  const double d = observer_azimuth_rad - departure_azimuth_rad;
  return std::atan2(g * std::sin(d), 1.0 + g * std::cos(d)) * 180.0 / 3.141592653589793;
}

} // namespace nec2_reference
