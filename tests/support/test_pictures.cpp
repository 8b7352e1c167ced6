#include "support/test_pictures.h"

std::string PlainPicture() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="680">)"
           R"(<rect width="600" height="680" rx="52" fill="#7566CF"/></svg>)";
}

std::string BlurredPicture(int count) {
    std::string picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="680">)"
                          R"(<filter id="blur"><feGaussianBlur stdDeviation="8"/></filter>)";
    for (int index = 0; index < count; ++index)
        picture += R"svg(<rect width="600" height="680" fill="#7566CF" filter="url(#blur)"/>)svg";
    return picture + "</svg>";
}
