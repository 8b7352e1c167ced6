/*
 * Fetches checksums and random UUIDs from GLib as std::string, with Take copying each
 * heap-allocated result and then releasing it with g_free.
 */
#include "platform/identifiers.h"

#include <glib.h>

namespace platform {
namespace {

std::string Take(gchar* text) {
    std::string result = text;
    g_free(text);
    return result;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    return Take(g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                            bytes.size()));
}

std::string NewGuid() {
    return Take(g_uuid_string_random());
}

}  // namespace platform
