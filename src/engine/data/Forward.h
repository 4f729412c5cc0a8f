#pragma once

// Enough for a header to declare Describe and ReadShortForm. The file that defines them includes Fields.h.
namespace engine {

template <class T>
class Fields;
class DataNode;

} // namespace engine
