namespace hv::ui {
int Placeholder() { return 0; }
}  // namespace hv::ui
