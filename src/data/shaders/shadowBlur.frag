#version 440
// One direction of the shadow's blur: the source's alpha under a Gaussian cut at `radius` pixels
// (its sigma about a third of that, so the cut does not show), read pixel by pixel along
// `texelStep` (one pixel, in texture coordinates).

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
	mat4 qt_Matrix;
	float qt_Opacity;
	vec2 texelStep;
	float radius;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
	float sigma = (radius + 1.0) / 3.3333;
	float twoSigmaSquared = 2.0 * sigma * sigma;
	float sum = texture(source, qt_TexCoord0).a;
	float total = 1.0;
	// 32 pixels at most, the radius of the strongest blur.
	for (int i = 1; i <= 32; ++i) {
		float distance = float(i);
		if (distance > radius)
			break;
		float weight = exp(-distance * distance / twoSigmaSquared);
		vec2 offset = texelStep * distance;
		sum += weight * (texture(source, qt_TexCoord0 + offset).a + texture(source, qt_TexCoord0 - offset).a);
		total += 2.0 * weight;
	}
	fragColor = vec4(sum / total);
}
