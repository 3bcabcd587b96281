// The computation of a VOR run: for every flight segment the site's field at each
// observation point, the field of every scatterer added to it, and the segment's block of
// the result listing.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "observation_record.h"
#include "scatterer.h"
#include "text_file.h"
#include "vor_model.h"
#include "worker_pool.h"

namespace orvest {

// Shared with the host's thread: the stop request it sets and the percentage it polls.
struct RunSignals {
  std::atomic<bool>& stop_requested;
  std::atomic<int>& progress_percent;
};

// Makes the object of scatterer `index` of the model for one segment.
using ScattererFactory = std::function<std::unique_ptr<Scatterer>(const VorModel&, int index)>;

// The factory of a normal run: VorModel::create_scatterer.
std::unique_ptr<Scatterer> model_scatterer(const VorModel& model, int index);

// The site's field at one observation point (direct and ground-reflected, summed), as the
// point's record before any scatterer adds to it.
ObservationRecord observe_site_field(const VorSite& site, const GroundMedium& ground,
                                     const Vec3& point_m);

// Runs every segment and writes its block. Returns 0, -1 when stopped (the stop request is
// tested at every point and while a block is written), 3 when a point's values are not
// finite numbers, 4 when an object cannot be made, 5 on any other failure. The points of a segment
// are shared among `thread_count` threads; the listing is the same for any count.
int run_flight_segments(const VorModel& model, TextFile& listing, RunSignals signals,
                        const ScattererFactory& make_scatterer = model_scatterer,
                        int thread_count = run_thread_count());

} // namespace orvest
