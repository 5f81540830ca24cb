// Placeholder until the host layer lands.
namespace hv::host {
int Placeholder() { return 0; }
}  // namespace hv::host
