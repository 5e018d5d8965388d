#version 440
// The source where the mask is opaque (where it is transparent with `invert` at 1): each pixel
// scaled by the mask's alpha and the opacity.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
	mat4 qt_Matrix;
	float qt_Opacity;
	float invert;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D maskSource;

void main()
{
	float mask = texture(maskSource, qt_TexCoord0).a;
	fragColor = texture(source, qt_TexCoord0) * mix(mask, 1.0 - mask, invert) * qt_Opacity;
}
