#pragma once
// Counts every heap allocation of the program it is linked into, for benchmarks that report how
// many allocations a frame or a started tween makes.
namespace sw::bench {

long heapAllocations();

} // namespace sw::bench
