// A fresh folder per test holding a small result table of the critical-area plot.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tessaly::testing {

// An empty folder under the temporary one, named after the running test.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      // The process in the name keeps two test runs at once out of each other's folder.
      (prefix + std::to_string(::getpid()) + "." +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A Cat3 localizer result table with one approach row per (setback, offset), every zone at
// 1 % of tolerance.
inline void WriteResultTable(const std::filesystem::path& path,
                             const std::vector<std::pair<int, int>>& locations) {
  std::ofstream out(path);
  out << "Cat3,Localizer,\r\n"
      << "ScatSB,ScatOS,Z2ft,Z2uA,Z2%,Z3ft,Z3uA,Z3%,Z4ft,Z4uA,Z4%,Z5ft,Z5uA,Z5%,MaxZone,"
         "Angle(uA),ScatdHTft,ScatRT,ScatName,FacName,FacSB,FacOS,FacHt,FacRt,Ant/Pair,Magntd,"
         "Phase,AntX(ft),95%\r\n";
  for (const auto& [sb, os] : locations) {
    out << sb << "," << os
        << ",1,1,1,1,1,1,0,0,0,0,0,0,2,2,20,90,\"A1\",\"S1\",-100,250,12,0,\"CSB\",-3,45,0,0\r\n";
  }
}

} // namespace tessaly::testing
