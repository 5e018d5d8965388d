#version 440
// The layer cut to a rounded box one pixel inside the item, with a soft edge and a thin grey rim;
// a radius of half the width makes it a circle. The texture's own alpha is not used.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
	mat4 qt_Matrix;
	float qt_Opacity;
	float width;
	float height;
	float edgeSoftness;
	float radius;
	float shadowSoftness;
};
layout(binding = 1) uniform sampler2D src;

float roundedBoxDistance(vec2 p, vec2 b, float r)
{
	return length(max(abs(p) - b + r, 0.0)) - r;
}

void main()
{
	vec2 size = vec2(width, height);
	vec2 p = (qt_TexCoord0 - vec2(0.5)) * size;
	float d = roundedBoxDistance(p, size / 2.0 - vec2(1.0), radius);
	float a = max(1.0 - smoothstep(-edgeSoftness, 2.0 * edgeSoftness, d), 0.0);
	vec4 picture = vec4(texture(src, qt_TexCoord0).rgb * a, a * a);
	float e = roundedBoxDistance(p, size / 2.0, radius);
	float s = 1.0 - smoothstep(-1.0, shadowSoftness, e);
	fragColor = mix(picture, vec4(0.4, 0.4, 0.4, 1.0), s - a) * qt_Opacity;
}
