#pragma once
// How many cores this process may really run on: the CPUs of its affinity
// mask, bounded by the CPU quota of its control group where one is set (a
// container given two cores' worth of time on a large machine). Whatever
// sizes a thread pool asks here, never the machine's count of cores.
#include <string>

namespace brovena {

// At least 1. The affinity is read at every call; the quota once.
int NucleosDisponibles();

// The cores a quota allows, rounded up: from the text of a cgroup v2
// "cpu.max" ("<quota> <period>", or "max <period>" for none), or from the
// microseconds of cgroup v1's cpu.cfs_quota_us and cpu.cfs_period_us (a
// negative quota is none). 0 when the text sets no limit or does not read.
int NucleosCuotaCpuMax(const std::string& texto);
int NucleosCuota(long long cuota, long long periodo);

} // namespace brovena
