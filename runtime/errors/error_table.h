// Every error number that the runtime raises, named once, and the table of their messages.
#pragma once

#include <cstdint>

namespace rt {

// Made pending and reported at the next statement boundary.
inline constexpr int32_t kErrIllegalFunctionCall = 5;
inline constexpr int32_t kErrBadFileNumber = 52;
inline constexpr int32_t kErrFileNotFound = 53;
inline constexpr int32_t kErrBadFileMode = 54;
inline constexpr int32_t kErrFileAlreadyOpen = 55;
inline constexpr int32_t kErrBadRecordLength = 59;  // also a short read
inline constexpr int32_t kErrBadRecordNumber = 63;
inline constexpr int32_t kErrBadFileName = 64;
inline constexpr int32_t kErrDeviceUnavailable = 68;
inline constexpr int32_t kErrPermissionDenied = 70;
inline constexpr int32_t kErrPathFileAccess = 75;
inline constexpr int32_t kErrPathNotFound = 76;
inline constexpr int32_t kErrInvalidHandle = 258;  // a negative screen mode: no such image

// Critical: each ends the process from inside the failing operation. From the base up they
// are the running out of memory, and the box shows the number less the base.
inline constexpr int32_t kErrCriticalBase = 500;
inline constexpr int32_t kErrDivisionByZero = 11;
inline constexpr int32_t kErrCellPool = 504;
inline constexpr int32_t kErrRuntimeMemory = 507;  // any other memory of the runtime
inline constexpr int32_t kErrDescriptorStore = 508;
inline constexpr int32_t kErrLiveTexts = 510;
inline constexpr int32_t kErrTempList = 511;
inline constexpr int32_t kErrTextStorage = 512;

struct ErrorMessage {
  int32_t number;
  const char* text;
};

// The report's message for a pending error, or the critical error box's text.
inline constexpr ErrorMessage kErrorMessages[] = {
    {kErrIllegalFunctionCall, "Illegal function call"},
    {kErrBadFileNumber, "Bad file name or number"},
    {kErrFileNotFound, "File not found"},
    {kErrBadFileMode, "Bad file mode"},
    {kErrFileAlreadyOpen, "File already open"},
    {kErrBadRecordLength, "Bad record length"},
    {kErrBadRecordNumber, "Bad record number"},
    {kErrBadFileName, "Bad file name"},
    {kErrDeviceUnavailable, "Device unavailable"},
    {kErrPermissionDenied, "Permission denied"},
    {kErrPathFileAccess, "Path/File access error"},
    {kErrPathNotFound, "Path not found"},
    {kErrInvalidHandle, "Invalid handle"},
    {kErrDivisionByZero, "Division by zero"},
    {kErrCellPool, "Out of memory"},
    {kErrRuntimeMemory, "Out of memory"},
    {kErrDescriptorStore, "Out of memory"},
    {kErrLiveTexts, "Out of memory"},
    {kErrTempList, "Out of memory"},
    {kErrTextStorage, "Out of memory"},
};

}  // namespace rt
