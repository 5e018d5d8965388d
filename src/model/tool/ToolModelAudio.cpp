/*
 * Maps sound devices to ids and back: the "id" createVariant writes is the text findAudioDevice
 * takes, so a chosen entry can be resolved again later.
 */
#include "ToolModel.h"

#include "model/core/CoreModel.h"
#include "tool/Utils.h"

std::shared_ptr<kestrova::AudioDevice> ToolModel::findAudioDevice(const QString &id,
                                                                  kestrova::AudioDevice::Capabilities capability) {
	const auto driver = CoreModel::getInstance();
	const auto core = driver ? driver->getCore() : nullptr;
	if (!core) return nullptr;
	const std::string wanted = Utils::appStringToCoreString(id);
	// The id alone is not enough: a device that has it but lacks the capability is passed over,
	// and the result can be null.
	for (const auto &device : core->getExtendedAudioDevices())
		if (device->hasCapability(capability) && device->getId() == wanted) return device;
	return nullptr;
}

QVariantMap ToolModel::createVariant(const std::shared_ptr<const kestrova::AudioDevice> &device) {
	return {{"id", device ? Utils::coreStringToAppString(device->getId()) : QString()},
	        {"display_name",
	         device ? Utils::coreStringToAppString(device->getDeviceName()) : tr("unknown_audio_device_name")}};
}
