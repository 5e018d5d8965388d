// Identity helpers of ToolModel.
#include "ToolModel.h"

#include "model/setting/SettingsModel.h"
#include "tool/Utils.h"

QString ToolModel::computeUserAgent(const std::shared_ptr<kestrova::Config> &config) {
	QString deviceName = SettingsModel::getDeviceName(config);
	deviceName.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
	// One multi-argument fill: a "%1" inside a name must stay as it is.
	return QStringLiteral("%1 (%2) %3 Qt/%4 KestrovaSDK")
	    .arg(Utils::getApplicationProduct(), deviceName, Utils::getOsProduct(), QString::fromLatin1(qVersion()))
	    .remove('\'');
}
