#include "ErrorReportText.h"

std::string ErrorReportText(std::string errorText) {
    // Characters compare as unsigned bytes: letters of the upper half of the code page sort after '.'.
    if (!errorText.empty() && static_cast<unsigned char>(errorText.back()) > '.') errorText += '.';
    return errorText;
}
