// Looks at a window on an X display the way a player's eyes and mouse would, for the tests of the real
// program: finds it by title, reads its pixels, and closes it as a window manager's close button does.
//
//   window_probe find TITLE SECONDS          prints the id of the window with that title once it is shown
//   window_probe size WINDOW                 prints "WIDTH HEIGHT"
//   window_probe pixel WINDOW X Y            prints the colour at (X, Y) as RRGGBB
//   window_probe count WINDOW X Y W H RRGGBB prints how many pixels of the rectangle have that colour
//   window_probe digest WINDOW               prints a digest of all its pixels, the same for the same picture
//   window_probe save WINDOW FILE            writes its pixels to FILE as a PPM picture, for a person to see
//   window_probe close WINDOW                asks the window to close (WM_DELETE_WINDOW)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

int fail(const char* message) {
  std::fprintf(stderr, "window_probe: %s\n", message);
  return 1;
}

std::string titleOf(Display* display, Window window) {
  XTextProperty property{};
  if (XGetWMName(display, window, &property) == 0 || property.value == nullptr) return {};
  std::string title(reinterpret_cast<const char*>(property.value), property.nitems);
  XFree(property.value);
  return title;
}

// The shown window of that title among the root's children (there is no window manager to reparent it).
Window findShown(Display* display, const std::string& title) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) continue;
    if (titleOf(display, children[i]) == title) found = children[i];
  }
  if (children != nullptr) XFree(children);
  return found;
}

unsigned long colourAt(XImage* image, int x, int y) {
  const unsigned long pixel = XGetPixel(image, x, y);
  auto channel = [pixel](unsigned long mask) {
    if (mask == 0) return 0ul;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long top = mask >> shift;
    return value * 255 / top;
  };
  return channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
}

XImage* grab(Display* display, Window window, int& width, int& height) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return nullptr;
  width = attributes.width;
  height = attributes.height;
  return XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                   ZPixmap);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return fail("usage: window_probe find|size|pixel|count|close ...");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return fail("cannot open the display");
  const std::string command = argv[1];

  if (command == "find") {
    const double seconds = argc > 3 ? std::atof(argv[3]) : 10;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      if (const Window window = findShown(display, argv[2])) {
        std::printf("%lu\n", window);
        return 0;
      }
      if (std::chrono::steady_clock::now() > until) return fail("no such window");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  const Window window = std::strtoul(argv[2], nullptr, 0);
  if (command == "close") {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
  }

  int width = 0, height = 0;
  XImage* image = grab(display, window, width, height);
  if (image == nullptr) return fail("cannot read the window's pixels");
  if (command == "size") {
    std::printf("%d %d\n", width, height);
  } else if (command == "pixel" && argc == 5) {
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    if (x < 0 || y < 0 || x >= width || y >= height) return fail("outside the window");
    std::printf("%06lX\n", colourAt(image, x, y));
  } else if (command == "count" && argc == 8) {
    const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    const unsigned long wanted = std::strtoul(argv[7], nullptr, 16);
    long count = 0;
    for (int y = std::max(0, y0); y < std::min(height, y0 + h); ++y)
      for (int x = std::max(0, x0); x < std::min(width, x0 + w); ++x) count += colourAt(image, x, y) == wanted;
    std::printf("%ld\n", count);
  } else if (command == "digest") {
    // FNV-1a over the colours row by row.
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) hash = (hash ^ colourAt(image, x, y)) * 1099511628211ull;
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
  } else if (command == "save" && argc == 4) {
    std::ofstream out(argv[3], std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const unsigned long colour = colourAt(image, x, y);
        const char rgb[3] = {static_cast<char>(colour >> 16), static_cast<char>(colour >> 8), static_cast<char>(colour)};
        out.write(rgb, 3);
      }
    }
    if (!out) return fail("cannot write the picture");
  } else {
    return fail("unknown command or wrong arguments");
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
