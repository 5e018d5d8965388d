#version 440
// The source painted in `opaqueColor` laid over it by `amount` (the colour's alpha), the source's
// alpha kept: with an opaque colour, a flat silhouette of the picture.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
	mat4 qt_Matrix;
	float qt_Opacity;
	vec4 opaqueColor;
	float amount;
};
layout(binding = 1) uniform sampler2D sourceTexture;

void main()
{
	vec4 pixel = texture(sourceTexture, qt_TexCoord0);
	vec3 straight = pixel.a > 0.0 ? pixel.rgb / pixel.a : vec3(0.0);
	fragColor = vec4(mix(straight, opaqueColor.rgb, amount) * pixel.a, pixel.a) * qt_Opacity;
}
