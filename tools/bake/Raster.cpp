/*
 * Renders SVG text into two PNG files through librsvg and cairo. The picture is drawn once at
 * double size, and the small one is scaled from those pixels. Owning pointers free the libraries'
 * objects on every way out, including when a step throws SourceError.
 */
#include "bake/Raster.h"

#include <cairo.h>
#include <cmath>
#include <librsvg/rsvg.h>
#include <memory>

#include <fmt/format.h>

namespace bake {
namespace {

// `T` is what the freeing function takes, which may differ from the type held: g_object_unref
// takes a void pointer, to which an RsvgHandle converts.
template <class T, auto Free>
struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
using Document = std::unique_ptr<RsvgHandle, Deleter<void, g_object_unref>>;
using Error = std::unique_ptr<GError, Deleter<GError, g_error_free>>;

/// Throws the error that the library gave, if it gave one.
void Check(GError* given, std::string_view doing) {
    // Taking ownership first frees the error once its message has been copied into the exception.
    const Error error(given);
    if (error)
        throw SourceError(fmt::format("can't {} the picture: {}", doing, error->message));
}

Surface MakeSurface(int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo never returns null here but a surface in an error state, so its status has to be
    // asked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw SourceError(fmt::format("can't make a surface of {}x{} pixels", width, height));
    return surface;
}

void WritePng(cairo_surface_t* surface, const fs::path& file) {
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw SourceError(fmt::format("can't write {}", file.string()));
}

}  // namespace

void DrawAtTwoScales(const std::string& svg, const fs::path& single, const fs::path& twice) {
    GError* error = nullptr;
    const Document document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    Check(error, "read");
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height))
        throw SourceError("the picture has no size in pixels");
    // Rounded up so that no edge is lost: a width of 10.2 gives 11 columns, and 22 in the large
    // picture.
    const int columns = static_cast<int>(std::ceil(width));
    const int rows = static_cast<int>(std::ceil(height));

    const Surface large = MakeSurface(2 * columns, 2 * rows);
    {
        const Context context(cairo_create(large.get()));
        const RsvgRectangle viewport{0, 0, 2.0 * columns, 2.0 * rows};
        // `error` is still null here, as GLib requires, because the first Check would have thrown
        // otherwise.
        rsvg_handle_render_document(document.get(), context.get(), &viewport, &error);
        Check(error, "draw");
    }
    WritePng(large.get(), twice);

    const Surface small = MakeSurface(columns, rows);
    {
        const Context context(cairo_create(small.get()));
        // The scale must be set before the source, which is placed in the coordinates of that
        // moment. The filter comes after, since it belongs to the pattern that setting the source
        // creates.
        cairo_scale(context.get(), 0.5, 0.5);
        cairo_set_source_surface(context.get(), large.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_GOOD);
        // Pixels are copied with their transparency rather than blended onto the surface.
        cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(context.get());
    }
    WritePng(small.get(), single);
}

}  // namespace bake
