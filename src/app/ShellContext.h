// The product's names the pages read from the QML root context: applicationName, the vendor, the
// licence and its address, the copyright years, the executable's name and folder.
#pragma once

class QQmlContext;

namespace ShellContext {
void setProperties(QQmlContext *context);
}
