/*
 * Checks the scratch storage of a run, which holds flight points and field blocks in memory or in
 * files, together with the pieced record container. One helper takes both stores through a whole
 * cycle of allocating, writing points, adding two passes into the blocks, reading back and
 * releasing, so the two forms can be compared on equal input. The other tests put spans and counts
 * across a piece boundary and cover stop requests, a failed file creation and reuse of storage.
 */
#include "work_stores.h"

#include <gtest/gtest.h>

#include "field_pass.h"
#include "record_pieces.h"
#include "run_error.h"
#include "test_support.h"

namespace lanvik {
namespace {

// Stores n points, runs two model passes over the blocks and reads the blocks back.
std::vector<FieldBlock> two_passes(const std::filesystem::path& scratch, bool file_form,
                                   std::size_t count) {
  WorkStores stores;
  stores.scratch_dir = scratch;
  stores.options.force_file_form = file_form;
  // Folder and form are set before this call, because it settles the form: the two checks after it
  // already see the choice.
  stores.alloc_work_storage(count);
  EXPECT_EQ(stores.flight_points.is_file(), file_form);
  EXPECT_EQ(stores.field_blocks.is_file(), file_form);
  stores.flight_points.begin_writing();
  for (std::size_t i = 0; i < count; ++i)
    stores.flight_points.put({static_cast<double>(i), 0.0, 0.0, 0.0, 0.0, 0.0});
  stores.flight_points.finish_writing();
  std::atomic<int> percent{0};
  ProgressTracker tracker(percent);
  ModelProgress progress(tracker, 2.0 * static_cast<double>(count));
  PointWorkers workers(1);
  const std::atomic<bool> stop{false};
  for (int pass = 1; pass <= 2; ++pass)
    EXPECT_TRUE(add_to_every_field_block(
        {workers, stop, progress}, stores.flight_points, stores.field_blocks, 1.0,
        [pass](int, std::size_t index, const FlightPoint& point, FieldBlock& block) {
          // Adds instead of assigning, so the second pass gives the right sum only if the first
          // pass's blocks were kept. Point 4 ends with 4 + 8 = 12 in the first value and 4 + 4 = 8
          // in the second.
          block.crs_csb.re += point.x * pass;
          block.csb_mag_b += static_cast<double>(index);
        }));
  std::vector<FieldBlock> blocks(count);
  FieldBlockStore::Reader reader(stores.field_blocks);
  EXPECT_EQ(reader.read(blocks), count);
  stores.release();
  return blocks;
}

TEST(WorkStores, BothFormsGiveTheSameBlocksOverSeveralChunks) {
  test::TempFolder folder;
  // Two chunks and 7 points over, so the last chunk is a partial one.
  const std::size_t count = 2 * WORK_CHUNK_POINTS + 7;
  const std::vector<FieldBlock> memory = two_passes(folder.path(), false, count);
  const std::vector<FieldBlock> file = two_passes(folder.path(), true, count);
  for (std::size_t i = 0; i < count; i += 511) {
    SCOPED_TRACE(i);
    // Exact comparison works here: the sums are whole numbers that a double holds without
    // rounding.
    EXPECT_EQ(memory[i].crs_csb.re, 3.0 * static_cast<double>(i));
    EXPECT_EQ(memory[i].csb_mag_b, 2.0 * static_cast<double>(i));
    EXPECT_EQ(field_block_values(file[i]), field_block_values(memory[i]));
  }
  for (const char* name : {"flight.tmp", "fields.tmp", "fields1.tmp"})
    EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
}

TEST(WorkStores, UncreatableScratchFileIsARunError) {
  test::TempFolder folder;
  WorkStores stores;
  stores.scratch_dir = folder.path() / "missing";
  stores.options.force_file_form = true;
  // Caught by hand because the whole message is compared, with the path and the closing newline; a
  // bare throw check would miss a wrong file name.
  try {
    stores.alloc_work_storage(4);
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(std::string(error.what()), "ERROR! Cannot create work file " +
                                             (stores.scratch_dir / "fields.tmp").string() + "\n");
  }
}

// Spans that straddle the seam between two pieces, written and appended, read back whole.
TEST(RecordPieces, SpansAcrossASeamKeepTheirOrder) {
  using Pieces = RecordPieces<double>;
  const std::size_t count = Pieces::PIECE_RECORDS + 10;
  // Ten records from here take the last five of the first piece and the first five of the second.
  const std::size_t first = Pieces::PIECE_RECORDS - 5;
  const std::atomic<bool> no_stop{false};
  std::vector<double> values(10);
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = static_cast<double>(i) + 0.5;

  Pieces zeroed;
  ASSERT_EQ(zeroed.take(count, true, &no_stop), Pieces::Taken::Ok);
  zeroed.write(first, values);
  // One record wider than the written span on each side: the zeros at both ends show that the
  // write did not spill over and that untouched records were zeroed.
  std::vector<double> back(12);
  zeroed.read(first - 1, back);
  EXPECT_EQ(back.front(), 0.0);
  EXPECT_EQ(std::vector<double>(back.begin() + 1, back.end() - 1), values);
  EXPECT_EQ(back.back(), 0.0);

  Pieces appended;
  ASSERT_EQ(appended.take(count, false, &no_stop), Pieces::Taken::Ok);
  for (std::size_t i = 0; i < count; ++i)
    appended.append(static_cast<double>(i));
  std::vector<double> across(10);
  appended.read(first, across);
  for (std::size_t i = 0; i < across.size(); ++i)
    EXPECT_EQ(across[i], static_cast<double>(first + i));

  const std::atomic<bool> stop{true};
  EXPECT_EQ(appended.take(count, true, &stop), Pieces::Taken::Stopped);
}

// Records set on several threads land at their own index, across the seam of two pieces;
// a stop leaves the filling unfinished.
TEST(RecordPieces, FilledInParallelEveryRecordHoldsItsOwnValue) {
  using Pieces = RecordPieces<double>;
  const std::size_t count = Pieces::PIECE_RECORDS + 1000;
  const std::atomic<bool> no_stop{false};
  PointWorkers workers(3);
  Pieces pieces;
  ASSERT_EQ(pieces.take(count, false, &no_stop), Pieces::Taken::Ok);
  ASSERT_TRUE(pieces.fill_in_parallel(workers, no_stop, 700,
                                      [](std::size_t i) { return static_cast<double>(i) + 0.5; }));
  std::vector<double> back(count);
  pieces.read(0, back);
  // Counted rather than asserted record by record, so a bad fill gives one failure instead of
  // thousands. The added 0.5 keeps every expected value away from zero, so a record left at zero
  // counts as misplaced.
  std::size_t misplaced = 0;
  for (std::size_t i = 0; i < count; ++i)
    misplaced += back[i] != static_cast<double>(i) + 0.5;
  EXPECT_EQ(misplaced, 0u);

  const std::atomic<bool> stop{true};
  EXPECT_FALSE(pieces.fill_in_parallel(workers, stop, 700, [](std::size_t) { return 1.0; }));
}

// The blocks are zeroed on the run's threads too: a store taken again over blocks that a
// pass has written starts from zero.
TEST(WorkStores, BlocksZeroedOnTheThreadsStartFromZero) {
  test::TempFolder folder;
  WorkStores stores;
  stores.scratch_dir = folder.path();
  PointWorkers workers(3);
  const std::size_t count = WORK_PIECE_POINTS + 5;
  // No release between the runs: the first sees fresh blocks, the next two see blocks the previous
  // run filled with ones.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(stores.alloc_work_storage(count, nullptr, &workers));
    ASSERT_FALSE(stores.field_blocks.is_file());
    std::size_t nonzero = 0;
    for (std::size_t p = 0; p < stores.field_blocks.memory_piece_count(); ++p)
      for (FieldBlock& block : stores.field_blocks.memory_piece(p)) {
        nonzero += block.crs_csb.re != 0.0 || block.csb_mag_b != 0.0;
        block.crs_csb.re = block.csb_mag_b = 1.0;
      }
    EXPECT_EQ(nonzero, 0u);
  }
  stores.release();
}

} // namespace
} // namespace lanvik
