#pragma once
// Test data: the kernels whose controls are not declared yet (their rows are still the
// descriptor's own and their drivers read the block by position). The list only shrinks:
// a kernel that gets its declaration leaves it, a new kernel never joins it.

namespace KernelControlsBacklog
{
inline const char* const kUndeclared = "";
} // namespace KernelControlsBacklog
